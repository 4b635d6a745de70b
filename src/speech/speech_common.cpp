/*
 * Writes PCM samples as WAV bytes, keeps the read-aloud pace in a one-word file under the config
 * folder, and runs reading aloud on one worker thread owned by Reader. Read and Play first call
 * Stop, then give a new worker its own shared stop flag. Stop raises that flag, joins the worker
 * and clears reading_. The destructor calls Stop, so no worker runs past the Reader.
 */
#include <cstdlib>

#include "speech/speech.h"
#include "text/text_file.h"
#include "text/user_folders.h"

namespace orlimond::speech {
namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  // Appends the low `bytes` bytes of value, least significant first; 0x1234 with 2 bytes appends
  // 0x34, then 0x12.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string WavFile(const Pcm& pcm) {
  // Two bytes per 16-bit sample.
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
  std::string out = "RIFF";
  // The RIFF size counts everything after this field: 36 header bytes ("WAVE", the 8-byte fmt
  // header, the 16-byte fmt body, the 8-byte data header) plus the samples.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  // The fmt body is 16 bytes: format tag, channels, rate, byte rate, block align and bits per
  // sample.
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, rate, 4);
  // Byte rate is the rate times 2 bytes per mono 16-bit frame; 22050 Hz gives 44100.
  PutLittleEndian(out, rate * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  out += "data";
  PutLittleEndian(out, dataBytes, 4);
  // The unsigned cast keeps each sample's two's-complement bit pattern, written low byte first.
  for (std::int16_t sample : pcm.samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  return out;
}

std::filesystem::path PaceFile() {
  const std::filesystem::path folder = text::ConfigFolder();
  // An empty config folder gives an empty path, which LoadPace and SavePace treat as having no
  // settings file.
  return folder.empty() ? folder : folder / "orlimond" / "read-aloud.txt";
}

Pace LoadPace() {
  const std::filesystem::path file = PaceFile();
  if (file.empty()) return Pace::Normal;
  const auto bytes = text::ReadFileBytes(file);
  // Only content that starts with "slow" selects Slow; a missing or unreadable file, or any other
  // content, gives Normal.
  return bytes && bytes->rfind("slow", 0) == 0 ? Pace::Slow : Pace::Normal;
}

bool SavePace(Pace pace) {
  const std::filesystem::path file = PaceFile();
  if (file.empty()) return false;
  std::error_code error;
  // Errors from making the folder are ignored; if the folder is missing, the write fails and false
  // is returned.
  std::filesystem::create_directories(file.parent_path(), error);
  return text::WriteFileAtomically(file, pace == Pace::Slow ? "slow\n" : "normal\n");
}

Reader::~Reader() { Stop(); }

void Reader::Read(std::string codePageText, Pace pace) {
  // Joins any earlier worker before worker_ is assigned; assigning to a joinable std::thread would
  // terminate the program.
  Stop();
  // A new flag for each reading, captured by this worker, so Stop ends this synthesis and playback
  // and no other.
  auto stop = std::make_shared<std::atomic<bool>>(false);
  stop_ = stop;
  reading_ = true;
  worker_ = std::thread([this, stop, text = std::move(codePageText), pace] {
    const Pcm pcm = Synthesise(text, pace, stop.get());
    if (!*stop && !pcm.samples.empty()) PlayPcm(pcm, *stop);
    // A stopped worker leaves reading_ alone; Stop clears it after the join.
    if (!*stop) reading_ = false;
  });
}

void Reader::Play(Pcm pcm) {
  Stop();
  auto stop = std::make_shared<std::atomic<bool>>(false);
  stop_ = stop;
  reading_ = true;
  worker_ = std::thread([this, stop, pcm = std::move(pcm)] {
    if (!*stop && !pcm.samples.empty()) PlayPcm(pcm, *stop);
    if (!*stop) reading_ = false;
  });
}

// Works as a toggle: returns true when it stopped a reading and false when it started one.
bool Reader::StopOrRead(std::string codePageText, Pace pace) {
  if (reading_) {
    Stop();
    return true;
  }
  Read(std::move(codePageText), pace);
  return false;
}

void Reader::Stop() {
  // Raising the flag first lets Synthesise and PlayPcm end early, so the join does not wait for
  // the whole text.
  if (stop_) *stop_ = true;
  if (worker_.joinable()) worker_.join();
  reading_ = false;
}

}  // namespace orlimond::speech
