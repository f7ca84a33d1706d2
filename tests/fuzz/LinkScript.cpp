/*
 * Implements ScriptChannel, a ComChannel whose incoming bytes come from the fuzz input one
 * scripted message at a time, and the writers of seed scripts. A poll pulls the next message only
 * when nothing is queued or when bytes already sat unread through an earlier poll. Reads drain the
 * queue, and writes are kept in `written` for the target to check. Silence messages make polls
 * report the queue unchanged without using the script, within a fixed budget per run.
 */
#include "LinkScript.h"

#include <algorithm>

#include "files/Bytes.h"
#include "files/Crc32.h"
#include "link/Messages.h"

namespace fuzz {

// Returns -1 once the script is used up, or when the message just read closed the channel.
long ScriptChannel::QueuedInput() {
  if (silentPolls_ > 0) {
    --silentPolls_;
    return static_cast<long>(queued_.size());
  }
  // Bytes nobody took at the last poll are joined by the receiver's next message, as on a line.
  if (queued_.empty() || stale_) {
    if (script_.Empty()) return -1;  // the receiver has nothing more to say: the line is gone
    Next();
    if (!device_) return -1;
  }
  // Bytes still queued at the next poll are treated as unwanted, and that poll appends the next
  // message to them.
  stale_ = !queued_.empty();
  return static_cast<long>(queued_.size());
}

int ScriptChannel::ReadQueued(uint8_t* buffer, int n) {
  // A partial read leaves stale_ set, so the next poll still appends a message after what is left.
  const int k = std::min<int>(n, static_cast<int>(queued_.size()));
  std::copy_n(queued_.begin(), k, buffer);
  queued_.erase(queued_.begin(), queued_.begin() + k);
  if (queued_.empty()) stale_ = false;
  return k;
}

int ScriptChannel::WriteSome(const uint8_t* bytes, int n) {
  written.emplace_back(bytes, bytes + n);
  return n;
}

void ScriptChannel::Next() {
  const uint8_t head = script_.U8();
  const bool right = head & kMadeRight;
  auto queue = [this](const Bytes& b) { queued_.insert(queued_.end(), b.begin(), b.end()); };
  // Missing script bytes are padded with zeros to the record's fixed size.
  auto take = [this](size_t n) {
    Bytes b = script_.Take(n);
    b.resize(n, 0);
    return b;
  };
  switch (head & 7) {
    case kSilence: {
      // n of 255 asks for 16320 polls, and the first such request gets the full 16000-poll budget.
      // After that, silence messages add no polls.
      const int polls = std::min(script_.U8() * 64, silenceLeft_);
      silenceLeft_ -= polls;
      silentPolls_ = polls;
      break;
    }
    case kReply: queue({script_.U8()}); break;
    case kControl: {
      const uint8_t command = script_.U8();
      queue({0x02, command, script_.U8(), 0x03});
      break;
    }
    case kHeader: {
      Bytes h = take(rlink::kHeaderRecordSize);
      if (right) {
        h[0] = 0x11;
        bytes::PutU16(&h[1], 76);
        bytes::PutU32(&h[75], Crc32(&h[3], 72));
      }
      queue(h);
      break;
    }
    case kDescriptor: {
      Bytes d = take(rlink::kDescriptorRecordSize);
      if (right) {
        d[0] = 0x22;
        d[1] = 24;
        bytes::PutU32(&d[22], Crc32(&d[2], 20));
      }
      queue(d);
      break;
    }
    case kPacket:
      if (right) {
        const uint8_t sequence = script_.U8();
        // The length is taken modulo one more than the payload size, so 0 up to a full payload. A
        // script that runs out gives a shorter payload.
        const Bytes payload = script_.Take(script_.U16() % (rlink::kPacketPayload + 1));
        const rlink::Packet p = rlink::BuildDataPacket(sequence, payload.data(), payload.size());
        queue(Bytes(p.begin(), p.end()));
      } else {
        queue(take(rlink::kPacketSize));
      }
      break;
    // The length is 1 up to the channel's transfer limit.
    case kRaw: queue(take(script_.U16() % rlink::ComChannel::kMaxTransfer + 1)); break;
    case kGone: CloseComPort(); break;
  }
}

namespace {

void Control(Writer& w, uint8_t command, uint8_t parameter) { w.U8(kControl).U8(command).U8(parameter); }
void Ack(Writer& w) { w.U8(kReply).U8(0x06); }

}  // namespace

// The 4 added to each record's 3-byte length field covers the tag and the length bytes. One ack
// goes out per packet, rounding up: a 2500-byte record with 1024-byte payloads gets three. A short
// container stops the loop early, but erase and program confirmations are still written for every
// partition.
Bytes DownloadScript(const Bytes& container, uint8_t kind) {
  Writer w;
  Control(w, 0x01, 0);  // connect
  Ack(w);               // header
  Control(w, 0x04, 1);  // verified
  size_t pos = rlink::kHeaderRecordSize;
  for (int p = 0; p < kind && pos + 26 + 4 <= container.size(); ++p) {
    Ack(w);  // descriptor
    pos += 26;
    const size_t record = bytes::GetU24(&container[pos + 1]) + 4;
    for (size_t sent = 0; sent < record; sent += rlink::kPacketPayload) Ack(w);
    pos += record;
  }
  for (int p = 0; p < kind; ++p) Control(w, 0x06, 1);  // erased
  for (int p = 0; p < kind; ++p) Control(w, 0x07, 1);  // programmed
  return w.out;
}

Bytes UploadScript(const Bytes& container) {
  Writer w;
  Control(w, 0x01, 0);
  w.U8(kHeader | kMadeRight).Put(Bytes(container.begin(), container.begin() + rlink::kHeaderRecordSize));
  Ack(w);  // the region request
  uint8_t sequence = 1;
  // The sequence byte starts at 1 and wraps after 255. A record's end is clipped to the container,
  // so a truncated container still gives a well-formed script.
  for (size_t pos = rlink::kHeaderRecordSize; pos + 26 + 4 <= container.size();) {
    w.U8(kDescriptor | kMadeRight)
        .Put(Bytes(container.begin() + static_cast<std::ptrdiff_t>(pos),
                   container.begin() + static_cast<std::ptrdiff_t>(pos) + 26));
    pos += 26;
    const size_t end = std::min(container.size(), pos + bytes::GetU24(&container[pos + 1]) + 4);
    for (size_t at = pos; at < end; at += rlink::kPacketPayload) {
      const size_t n = std::min<size_t>(rlink::kPacketPayload, end - at);
      w.U8(kPacket | kMadeRight).U8(sequence++).U16(static_cast<uint16_t>(n));
      w.Put(Bytes(container.begin() + static_cast<std::ptrdiff_t>(at),
                  container.begin() + static_cast<std::ptrdiff_t>(at + n)));
    }
    pos = end;
  }
  return w.out;
}

}  // namespace fuzz
