// The receiver's side of a transfer as a script of messages, for the link target: an in-memory
// channel that hands the editor one scripted message at a time, and the writer of such scripts
// for the seeds.
//
// A script message starts with a byte whose low 3 bits give its kind and whose bit 3 asks for
// the message's own checks to be made right (tag, length and CRC of records, framing and
// checksum of packets):
//   0 silence for the next (n * 64) polls, n one byte; a run has kSilenceBudget silent polls in
//     all (the longest wait, for a reply byte, times out after 15,000), silence past it reads as
//     none, so that a run's cost stays bounded
//   1 a reply byte
//   2 a control frame: command, parameter
//   3 a header record of 79 bytes
//   4 a descriptor record of 26 bytes
//   5 a data packet: made right, sequence number, payload length (u16), payload; else 1024 bytes
//   6 raw bytes: length (u16, 1 to 2048), bytes
//   7 the receiver goes away: the channel closes
// Bytes the script lacks read as 0. When the script ends the channel closes, so every wait ends.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "FuzzSupport.h"
#include "link/ComChannel.h"

namespace fuzz {

enum LinkMessage : uint8_t {
  kSilence = 0,
  kReply = 1,
  kControl = 2,
  kHeader = 3,
  kDescriptor = 4,
  kPacket = 5,
  kRaw = 6,
  kGone = 7,
  kMadeRight = 8,
};

class ScriptChannel : public rlink::ComChannel {
 public:
  explicit ScriptChannel(Reader& script) : script_(script) { SetPortOpen(true); }
  std::vector<Bytes> written;

 protected:
  bool HasDevice() const override { return device_; }
  long QueuedInput() override;
  int ReadQueued(uint8_t* buffer, int n) override;
  int WriteSome(const uint8_t* bytes, int n) override;
  bool AbortPendingOutput() override { return false; }
  void CloseDevice() override { device_ = false; }

 private:
  void Next();
  Reader& script_;
  std::deque<uint8_t> queued_;
  static constexpr int kSilenceBudget = 16000;
  int silentPolls_ = 0;
  int silenceLeft_ = kSilenceBudget;
  bool stale_ = false;  // queued bytes a poll saw and nobody took
  bool device_ = true;
};

// Script writers for the seeds: the receiver answering a download of `container` (every
// record and packet acknowledged, every partition confirmed), and an upload serving it.
Bytes DownloadScript(const Bytes& container, uint8_t kind);
Bytes UploadScript(const Bytes& container);

}  // namespace fuzz
