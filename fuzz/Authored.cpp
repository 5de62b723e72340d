// An authored screen or template, expanded and built as a screen is loaded. It may be made from the template
// "Part", which is always there.

#include "Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TemplateExpansion.h"

namespace {

constexpr std::string_view part = R"(<object name="Part" size="10 10">
  <object name="Inner" at="1 2"><Image color="#ff0000"/></object>
</object>)";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    engine::Resources::Configure({fuzz::Folder().Path()}, "Quenby");
    fuzz::Folder().Write("Part.xml", part);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder().Write("Fuzz.xml", fuzz::Bytes(data, size));
    fuzz::Refusing([] {
        const engine::XmlElement root = engine::LoadExpanded("Fuzz");
        if (root.name == "screen") {
            engine::BuildScreen(root);
        } else {
            engine::BuildAlone(root);
        }
    });
    return 0;
}
