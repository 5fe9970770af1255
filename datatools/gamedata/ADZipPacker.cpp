/*
 * Writes an ADGameFiles collection into a new zip archive through libzip. It adds one entry per
 * file in the collection's iteration order and gives each entry the same DOS time, deflate level 9
 * and Unix attributes, so that two builds from the same files give the same bytes. Every failure
 * discards the unfinished archive and fills error with a message built from libzip's error text.
 */
#include "ADZipPacker.h"

#include <filesystem>

#include <zip.h>

namespace {

// 2024-01-01 12:00:00 in MS-DOS form; any fixed stamp keeps the archive reproducible.
constexpr zip_uint16_t kDosDate = ((2024 - 1980) << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 12 << 11;

std::string ZipError(zip_t* archive) {
    return zip_error_strerror(zip_get_error(archive));
}

} // namespace

bool ADZipPacker::Pack(const ADGameFiles& files, const std::string& archivePath, std::string& error) {
    std::error_code ec;
    // The error_code overload lets a missing archive pass quietly, and any old file is removed
    // before the new one is created.
    std::filesystem::remove(archivePath, ec);
    int openError = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (archive == nullptr) {
        zip_error_t e;
        zip_error_init_with_code(&e, openError);
        error = "cannot create " + archivePath + ": " + zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    for (const auto& [name, bytes] : files) {
        // With 0 as the last argument, libzip reads from the collection's own bytes without taking
        // them over or freeing them.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (source == nullptr) {
            error = "cannot add " + name + ": " + ZipError(archive);
            zip_discard(archive);
            return false;
        }
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            error = "cannot add " + name + ": " + ZipError(archive);
            // A source that zip_file_add refused is still the caller's to free.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        const auto entry = static_cast<zip_uint64_t>(index);
        // The fixed time, compression and Unix mode bits (in the upper half of the external
        // attributes) keep each entry independent of the host and the clock.
        if (zip_file_set_dostime(archive, entry, kDosTime, kDosDate, 0) != 0 ||
            zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0) {
            error = "cannot set the attributes of " + name + ": " + ZipError(archive);
            zip_discard(archive);
            return false;
        }
    }
    // The buffers stay alive until zip_close has written them.
    if (zip_close(archive) != 0) {
        error = "cannot write " + archivePath + ": " + ZipError(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}
