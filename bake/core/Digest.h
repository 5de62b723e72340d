#pragma once

#include <string>
#include <string_view>

namespace bake {

/// A 128-bit FNV-1a hash of everything that a result depends on.
class Digest {
public:
    /// `recipe` is a name and a version. Raise the version whenever the recipe's results change.
    explicit Digest(std::string_view recipe) { Add(recipe); }

    Digest& Add(std::string_view input);
    std::string Hex() const;

private:
    using Value = unsigned __int128;

    void Mix(std::string_view bytes);

    Value value = Value{0x6c62272e07bb0142} << 64 | 0x62b821756295c58d;
};

}  // namespace bake
