/*
 * Fetches a picture's bytes from a content package and decodes them into an image. The routine
 * polls for the package, then for the request, and hands the bytes over to the decoding step,
 * which also serves callers that already have them.
 */
#include "chat_content/views/ChatPictures.h"

#include "chat_content/packages/ContentBundleManager.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"

using namespace engine;

namespace quenby::ChatPictures {
namespace {

constexpr double secondsBetweenTries = 0.1;
constexpr double secondsForBubbleToGrow = 0.1;

}  // namespace

Routine Load(Source source, std::string entry, Ref<Image> image) {
    const Ref<ContentBundleManager> packages = ContentBundleManager::instance;
    ContentBundleManager::PendingAsset request;
    // Ends with a request, or without one once no chat bundle is loading any more. With no package
    // manager the request stays null.
    while (packages) {
        request = source == Source::Stickers ? packages->StartRequestEmotions(entry)
                                             : packages->StartRequestChapter(entry);
        if (request || !packages->IsLoadingChatBundles()) break;
        co_await Seconds(secondsBetweenTries);
    }
    // The request is already under way, so this pause overlaps with the loading.
    if (source != Source::Photos) co_await Seconds(secondsForBubbleToGrow);
    while (request && !request->IsDone()) co_await NextFrame();
    // The chat has been left, or its package could not be opened, which is reported there.
    if (!request) co_return;
    if (!request->Bytes()) co_return Log::Error("The chat's picture \"" + entry + "\" is missing");
    Show(*request->Bytes(), entry, *image);
}

void Show(std::string_view bytes, std::string_view name, Image& image) {
    try {
        image.SetTexture(Texture::FromPicture(Picture::Decode(bytes, name)));
        // Reached only after decoding has succeeded, so a damaged picture changes neither texture
        // nor colour.
        image.SetColor({});
    } catch (const Fault& fault) {
        Log::Error(fault.what());
    }
}

}  // namespace quenby::ChatPictures
