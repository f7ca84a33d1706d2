/*
 * Builds test containers and the fakes that stand in for the receiver end of the link.
 * MakeContainer lays out a 79-byte header and, per partition, a 26-byte descriptor and a record of
 * s + 8 bytes; ExpectedUpload walks the same layout. FakeChannel hands queued messages to the code
 * under test and passes each write to onWrite. DownloadPeer or UploadPeer, installed there by
 * their constructors, queue their replies in onWrite, so everything after the connect frame
 * answers a write. Simulator runs the receiver simulator as a child process and reads its device
 * path from the first line it prints.
 */
#include "LinkTestKit.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "files/Bytes.h"
#include "files/Crc32.h"
#include "link/Messages.h"

extern char** environ;

namespace linktest {

// Sizes are cycled by partition index, so kind 4 with {1100, 5, 300, 2032} uses each size once,
// and kind 17 with {200} gives every record 200 bytes.
Bytes MakeContainer(uint8_t kind, const std::vector<uint32_t>& sizes, uint8_t seed) {
  Bytes f(79, 0);
  f[0] = 0x11;
  bytes::PutU16(&f[1], 76);
  for (int i = 3; i < 59; ++i) f[i] = static_cast<uint8_t>(i * 7 + seed);
  for (int i = 64; i < 75; ++i) f[i] = static_cast<uint8_t>(i * 3 + seed);
  f[60] = kind;
  // The header CRC covers bytes 3..74 and is stored in bytes 75..78.
  bytes::PutU32(&f[75], Crc32(&f[3], 72));
  for (int p = 0; p < kind; ++p) {
    const uint32_t s = sizes[static_cast<size_t>(p) % sizes.size()];
    Bytes data(s);
    for (uint32_t k = 0; k < s; ++k) data[k] = static_cast<uint8_t>((k * 31 + p * 17 + seed) ^ (k >> 8));
    const uint32_t crc = Crc32(data.data(), data.size());
    uint8_t d[26];
    std::fill(d, d + 26, 0xFF);
    d[0] = 0x22;
    d[1] = 24;
    d[2] = 0;
    bytes::PutU32(d + 3, 0xA0760000u + static_cast<uint32_t>(p) * 0x10000u);
    bytes::PutU24(d + 7, 0x10000);
    bytes::PutU24(d + 14, s);
    bytes::PutU32(d + 17, crc);
    d[21] = 0;
    // The block count at byte 21 stays 0; the descriptor CRC covers bytes 2..21.
    bytes::PutU32(d + 22, Crc32(d + 2, 20));
    f.insert(f.end(), d, d + 26);
    const size_t at = f.size();
    // The record is a 4-byte lead holding s + 4 as a 24-bit length, then s data bytes, then the
    // data CRC: s + 8 bytes in all.
    f.resize(at + 4 + s + 4);
    f[at] = 0x33;
    bytes::PutU24(&f[at + 1], s + 4);
    std::copy(data.begin(), data.end(), f.begin() + static_cast<long>(at) + 4);
    bytes::PutU32(&f[at + 4 + s], crc);
  }
  return f;
}

Bytes ExpectedUpload(const Bytes& served, uint8_t defaultFlag, uint8_t kind) {
  Bytes f = served;
  f[59] = defaultFlag;
  f[60] = kind;
  bytes::PutU24(&f[61], static_cast<uint32_t>(f.size()));
  bytes::PutU32(&f[75], Crc32(&f[3], 72));
  size_t pos = 79;
  for (int p = 0; p < kind; ++p) {
    uint8_t* d = &f[pos];
    const uint32_t s = bytes::GetU24(d + 14);
    // Block count = (s + 8 + 999) / 1000: s = 1100 gives 2, and s = 5 gives 1.
    d[21] = static_cast<uint8_t>((s + 8 + 999) / 1000);
    bytes::PutU32(d + 22, Crc32(d + 2, 20));
    pos += 26 + 8 + s;
  }
  return f;
}

// Reads at most n bytes from the oldest message. A remainder stays at the front, so QueuedInput
// then reports only what is left.
int FakeChannel::ReadQueued(uint8_t* buffer, int n) {
  if (incoming.empty()) return 0;
  Bytes& front = incoming.front();
  const int k = std::min<int>(n, static_cast<int>(front.size()));
  std::copy(front.begin(), front.begin() + k, buffer);
  front.erase(front.begin(), front.begin() + k);
  if (front.empty()) incoming.pop_front();
  return k;
}

int FakeChannel::WriteSome(const uint8_t* bytes, int n) {
  if (failWrites) return -1;
  written.emplace_back(bytes, bytes + n);
  if (onWrite) onWrite(written.back());
  return n;
}

DownloadPeer::DownloadPeer(FakeChannel& channel, uint8_t kind) : channel_(channel), kind_(kind) {
  channel_.incoming.push_back({0x02, 0x01, 0x00, 0x03});
  channel_.onWrite = [this](const Bytes& m) { OnWrite(m); };
}

void DownloadPeer::OnWrite(const Bytes& m) {
  auto reply = [this](uint8_t r) {
    if (r) channel_.incoming.push_back({r});
  };
  // Messages are told apart by size and lead byte: 79 bytes is a header, 26 a descriptor, 1024 a
  // packet. Any other message gets no reply.
  if (m.size() == 79 && m[0] == 0x11) {
    const uint8_t r = headerReply(++headers);
    reply(r);
    if (r == 0x06) channel_.incoming.push_back({0x02, 0x04, 0x01, 0x03});
  } else if (m.size() == 26 && m[0] == 0x22) {
    const uint8_t r = descriptorReply(++descriptors);
    reply(r);
    if (r == 0x06) ++acceptedDescriptors_;
  } else if (m.size() == 1024) {
    const uint8_t r = packetReply(++packets);
    reply(r);
    // A packet that is not acknowledged does not advance its record, so the packet counts only
    // once it is acknowledged.
    if (r != 0x06) return;
    // The first packet of a record takes the 24-bit field at m[4] plus 4. For example, a 1100-byte
    // record gives 1108, used up as 1020 and then 88, so its second packet ends it.
    if (recordLeft_ == 0) recordLeft_ = static_cast<long>(bytes::GetU24(&m[4]) + 4);
    recordLeft_ -= std::min<long>(1020, recordLeft_);
    // Confirmations are queued only when a record ends after all kind_ descriptors were
    // acknowledged.
    if (recordLeft_ == 0 && acceptedDescriptors_ == kind_)
      for (const Bytes& c : confirmations) channel_.incoming.push_back(c);
  }
}

UploadPeer::UploadPeer(FakeChannel& channel, const Bytes& served) : channel_(channel) {
  header_.assign(served.begin(), served.begin() + 79);
  uint8_t sequence = 1;
  for (size_t pos = 79; pos + 26 + 4 <= served.size() && served[pos] == 0x22;) {
    messages_.emplace_back(served.begin() + static_cast<long>(pos),
                           served.begin() + static_cast<long>(pos) + 26);
    pos += 26;
    // The record ends at its length field plus 4, clipped to the file. Packets carry up to 1020
    // bytes and are numbered from 1 across the whole container, so s = 3000 goes out as 1020, 1020
    // and 968.
    const size_t end = std::min(served.size(), pos + bytes::GetU24(&served[pos + 1]) + 4);
    for (; pos < end; pos += std::min<size_t>(1020, end - pos)) {
      const rlink::Packet p =
          rlink::BuildDataPacket(sequence++, &served[pos], std::min<size_t>(1020, end - pos));
      messages_.emplace_back(p.begin(), p.end());
    }
  }
  channel_.incoming.push_back({0x02, 0x01, 0x00, 0x03});
  channel_.onWrite = [this](const Bytes& m) { OnWrite(m); };
}

void UploadPeer::OnWrite(const Bytes& m) {
  auto sendNext = [this] {
    if (next_ < messages_.size()) channel_.incoming.push_back(messages_[next_++]);
  };
  if (m == Bytes{0x02, 0x0A, 0x00, 0x03}) {
    channel_.incoming.push_back(header_);
  } else if (m.size() == 1024 && !requested_) {
    requested_ = true;
    channel_.incoming.push_back({0x06});
    sendNext();
  } else if (m == Bytes{0x06} && requested_) {
    sendNext();
  }
}

bool RecordingObserver::Saw(const std::string& text) const {
  return std::find(statuses.begin(), statuses.end(), text) != statuses.end();
}

Simulator::Simulator(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> all{TORVANE_SIMULATOR};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const int rc = posix_spawn(&pid_, TORVANE_SIMULATOR, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Closing the write end here lets read see end of file if the child exits before printing a
  // newline; the device path is then whatever arrived.
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    throw std::runtime_error("cannot start " TORVANE_SIMULATOR);
  }
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') device_ += c;
  close(out[0]);
}

// Ends a simulator that is still running; Wait sets pid_ to -1, so a child already reaped is not
// signalled again.
Simulator::~Simulator() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

int Simulator::Wait() {
  int status = 0;
  // Returns -1 when the child cannot be reaped or did not exit normally.
  if (waitpid(pid_, &status, 0) != pid_) return -1;
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace linktest
