#pragma once

#include "engine/core/Xml.h"
#include "story/model/ActorData.h"

namespace quenby::Parser {

/// Adds the chapters and actors of the story index to the loaded book. An authoring error is reported as a
/// fault and ends the reading; the entries before it stay.
void ReadXMLBook();

/// An actor with its emotions, but without its display names.
ActorData GetActor(const engine::XmlElement& xmlActor);

}  // namespace quenby::Parser
