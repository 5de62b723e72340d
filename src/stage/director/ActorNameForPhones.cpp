/*
 * Start writes the story's name for actorName into the label on the same object, and keeps the
 * described nameForActor when the story's name is empty.
 */
#include "stage/director/ActorNameForPhones.h"

#include "engine/text/Label.h"
#include "story/model/StoryText.h"

namespace quenby {

ENGINE_COMPONENT(ActorNameForPhones);

void ActorNameForPhones::Describe(engine::Type<ActorNameForPhones>& type) {
    type.Field("actorName", &ActorNameForPhones::actorName)
        .Field("nameForActor", &ActorNameForPhones::nameForActor);
}

void ActorNameForPhones::Start() {
    if (std::string name = GlobalVariables::GetActorName(actorName); !name.empty()) nameForActor = name;
    const auto label = GetComponent<engine::Label>();
    // Markup characters in a name would be read as tags by a rich label, so they are escaped for
    // it.
    label->SetText(label->IsRich() ? engine::Label::Escape(nameForActor) : nameForActor);
}

}  // namespace quenby
