/*
 * Packs the collection file and the media into the package zip. The collection goes in as
 * collection.anki2, a JSON map as media, and each media file under its index written in decimal.
 * WriteArchive opens the archive truncated and queues every entry. Nothing reaches the disk before
 * zip_close, and any failure discards the archive and returns the message.
 */
#include "deck/apkg_archive.h"

#include <zip.h>

namespace orlimond::deck {
namespace {

namespace fs = std::filesystem;

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

bool AddFile(zip_t* archive, const std::string& name, const fs::path& file) {
  zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
  if (!source) return false;
  if (zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    return false;
  }
  return true;
}

}  // namespace

// Map key i is the zip entry named i, so two media give {"0":"a.jpg","1":"b.mp3"}.
std::string MediaMap(const std::vector<DeckMedia>& media) {
  std::string map = "{";
  for (size_t i = 0; i < media.size(); ++i) {
    map += (i ? "," : "") + JsonString(std::to_string(i)) + ":" + JsonString(media[i].name);
  }
  return map + "}";
}

std::string WriteArchive(const fs::path& file, const fs::path& collection, const std::vector<DeckMedia>& media) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_error_t reason;
    zip_error_init_with_code(&reason, error);
    const std::string problem = file.string() + " cannot be written: " + zip_error_strerror(&reason);
    zip_error_fini(&reason);
    return problem;
  }
  const std::string map = MediaMap(media);
  bool added = AddFile(archive, "collection.anki2", collection);
  // The buffer source does not copy map, so map must outlive zip_close; as a local of this
  // function it does.
  zip_source_t* mapSource = zip_source_buffer(archive, map.data(), map.size(), 0);
  added = added && mapSource && zip_file_add(archive, "media", mapSource, ZIP_FL_OVERWRITE) >= 0;
  for (size_t i = 0; added && i < media.size(); ++i) added = AddFile(archive, std::to_string(i), media[i].file);
  // The archive is written to a temporary file and renamed over FILE only on close.
  if (!added || zip_close(archive) != 0) {
    const std::string problem = file.string() + " cannot be written: " + zip_strerror(archive);
    // Frees the archive without writing it, leaving FILE as it was.
    zip_discard(archive);
    return problem;
  }
  return {};
}

}  // namespace orlimond::deck
