/*
 * Packs named contents into a zip archive with libzip, building it in a scratch folder and reading
 * it back. Sorted names and one fixed date keep the order and the times from varying.
 */
#include "core/Zip.h"

#include <memory>

#include <zip.h>

namespace bake {
namespace {

constexpr time_t entryDate = 946728000;

bool Add(zip_t* archive, const std::string& name, const Bytes& bytes) {
    // The 0 leaves the bytes in the caller's hands. libzip reads them as late as zip_close, so
    // they must live until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // Once added, a source belongs to the archive; it is ours to free only after a failure.
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_mtime(archive, index, entryDate, 0) == 0;
}

}  // namespace

Bytes Zip(const std::map<std::string, Bytes>& entries) {
    // libzip writes no file for an empty archive, which is only the record that ends the directory.
    if (entries.empty()) return "PK\5\6" + Bytes(18, '\0');

    const Scratch scratch;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(scratch.Path("package").c_str(), ZIP_CREATE, nullptr), zip_discard);
    if (!archive) throw std::runtime_error("cannot make a zip archive");
    for (const auto& [name, bytes] : entries) {
        if (!Add(archive.get(), name, bytes)) throw std::runtime_error(zip_strerror(archive.get()));
    }
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    // A successful zip_close has already freed the archive, so the pointer must not discard it
    // again.
    archive.release();
    return scratch.Read("package");
}

}  // namespace bake
