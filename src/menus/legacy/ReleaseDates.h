#pragma once

#include <string>

#include "engine/core/DateTime.h"

/// The saved dates of the earlier scheme, in which a chapter opened every week.
namespace quenby::ReleaseDates {

/// A date that is always past.
engine::DateTime LongAgo();
/// A chapter without a readable date opened long ago.
engine::DateTime Of(const std::string& chapterName);
/// Dates the chapters that have no date yet.
void Plan(int chapterCount, engine::DateTime now);

}  // namespace quenby::ReleaseDates
