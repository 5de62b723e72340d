#pragma once

#include <string>

namespace engine {

/// The device's pictures.
class Gallery {
public:
    virtual ~Gallery() = default;

    virtual bool HasPermission() const = 0;
    /// Does not wait for the answer.
    virtual void RequestPermission() = 0;
    /// Answers with the new entry's address, or throws.
    virtual std::string InsertImage(const std::string& png, const std::string& title,
                                    const std::string& description) = 0;
};

}  // namespace engine
