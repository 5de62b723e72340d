/*
 * Registers the component and describes its one field, `actorPosition`, by name.
 */
#include "engine/render/ElasticBoneChain.h"

namespace engine {

ENGINE_COMPONENT(ElasticBoneChain);

void ElasticBoneChain::Describe(Type<ElasticBoneChain>& type) {
    type.Field("actorPosition", &ElasticBoneChain::actorPosition);
}

}  // namespace engine
