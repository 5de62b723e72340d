#include "engine/ui/TextInput.h"
#include "story/model/PlayerProfile.h"

namespace quenby {

/// The input for the dog's name, which opens showing the present one.
class SetDogName final : public engine::Component {
public:
    static void Describe(engine::Type<SetDogName>& type) {
        type.Field("inputField", &SetDogName::inputField)
            .Operation("SetNameOfDog", &SetDogName::SetNameOfDog);
    }

    void SetNameOfDog() { GlobalVariables::SetDogName(inputField->Text()); }

    void Start() override { inputField->SetText(GlobalVariables::strDogName); }

private:
    engine::Ref<engine::TextInput> inputField;
};
ENGINE_COMPONENT(SetDogName);

}  // namespace quenby
