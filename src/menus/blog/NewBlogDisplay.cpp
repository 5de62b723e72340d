/*
 * Registers the two labels that BlogManager fills with the announced post.
 */
#include "menus/blog/NewBlogDisplay.h"

namespace quenby {

ENGINE_COMPONENT(NewBlogDisplay);

void NewBlogDisplay::Describe(engine::Type<NewBlogDisplay>& type) {
    type.Field("title", &NewBlogDisplay::title).Field("content", &NewBlogDisplay::content);
}

}  // namespace quenby
