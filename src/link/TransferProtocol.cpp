/*
 * Runs the lock-step exchange with the receiver's loader over a ComChannel. Every message sent
 * waits for an ACK/NAK byte or a control frame, and every message received is answered with ACK or
 * NAK. Downloads walk the file bytes record by record, cutting data records into 1024-byte
 * packets. Uploads write each received record into the output file at offsets fixed by the
 * descriptors, and file write failures leave their reason in fileError_.
 */
#include "link/TransferProtocol.h"

#include <algorithm>
#include <cerrno>

#include "files/Bytes.h"
#include "files/FileIo.h"
#include "link/StatusCodes.h"

namespace rlink {

bool TransferProtocol::WriteAt(std::FILE* f, long offset, const uint8_t* bytes, size_t n) {
  // errno is cleared first so the recorded reason belongs to this seek or write, not to an earlier
  // call.
  errno = 0;
  if (std::fseek(f, offset, SEEK_SET) == 0 && std::fwrite(bytes, 1, n, f) == n) return true;
  fileError_ = fileio::SystemReason(errno);
  return false;
}

bool TransferProtocol::SendControlFrame(int code) {
  const ControlFrame f = EncodeControlFrame(code);
  // Returns true on failure, hence the negation in callers such as SendStartDownload.
  return channel_.WriteComBytes(f.data(), 4) != 4;
}

int TransferProtocol::WaitControlFrame() {
  uint8_t f[4];
  // There is no poll limit: only a closed channel or a decoded frame ends the wait, and an STX
  // frame with an unknown command also returns, as -1.
  for (;;) {
    pacer_.Pump();
    if (!channel_.IsPortOpen()) return -1;
    if (channel_.ReadComBytes(f, 4) == 4 && f[0] == kStx) return DecodeControlFrame(f);
    pacer_.Pause(1);
  }
}

int TransferProtocol::WaitReplyByte(int limit) {
  uint8_t b = 0;
  for (int i = 0; i < limit; ++i) {
    pacer_.Pump();
    if (!channel_.IsPortOpen()) return 0;
    // Bytes other than ACK, NAK and STX are ignored and polling goes on.
    if (channel_.ReadComBytes(&b, 1) == 1 && (b == kAck || b == kNak || b == kStx)) return b;
    pacer_.Pause(1);
  }
  return 0;
}

bool TransferProtocol::SendReplyByte(uint8_t reply) { return channel_.WriteComBytes(&reply, 1) == 1; }

template <typename Accept>
bool TransferProtocol::PollFor(uint8_t* buffer, int n, int limit, Accept accept) {
  for (int i = 0; i < limit; ++i) {
    pacer_.Pump();
    if (!channel_.IsPortOpen()) return false;
    if (channel_.ReadComBytes(buffer, n) == n && accept(buffer)) return true;
    pacer_.Pause(1);
  }
  return false;
}

bool TransferProtocol::Connect() { return WaitControlFrame() == kConnecting; }

bool TransferProtocol::SendStartDownload() {
  if (model_ == ReceiverModel::STi5100) pacer_.Pause(kStartPauseMs);
  return !SendControlFrame(kStartDownload);
}

bool TransferProtocol::SendRecord(const uint8_t* bytes, int n) {
  return channel_.WriteComBytes(bytes, n) == n && WaitReplyByte(kReplyPollLimit) == kAck;
}

bool TransferProtocol::VerifyHeader(const std::vector<uint8_t>& file) {
  if (file.size() < 3 || file[0] != 0x11) return false;
  // The total is the 16-bit length field plus 3 for the type byte and the field itself; a field of
  // 76 gives the 79-byte header.
  const size_t n = bytes::GetU16(file.data() + 1) + 3u;
  // A header that does not fit its message, or runs past the file, is never sent.
  if (n > kMaxHeaderSend || n > file.size()) return false;
  // Only consecutive short writes end this loop: a full write without ACK resends and resets the
  // count.
  int incomplete = 0;
  for (;;) {
    if (channel_.WriteComBytes(file.data(), static_cast<int>(n)) != static_cast<int>(n)) {
      if (++incomplete >= kFailureLimit) return false;
      continue;
    }
    incomplete = 0;
    if (WaitReplyByte(kReplyPollLimit) == kAck) break;
  }
  return WaitControlFrame() == kVerifySuccess;
}

bool TransferProtocol::TransferPartitions(const std::vector<uint8_t>& file, int count,
                                          const ProgressFn& progress) {
  size_t pos = kHeaderRecordSize;
  // Sequence numbers restart at 1 for each download and run on across all partitions.
  packetCounter_ = 1;
  int failures = 0;
  for (int j = 1; j <= count; ++j) {
    for (;;) {
      if (failures >= kFailureLimit) return false;
      bool sent = false;
      size_t n = 0;
      // A descriptor record is 0x22, a length byte, then that many bytes, so n adds 2. A malformed
      // or unacknowledged record counts a failure, and ten in a row end the transfer.
      if (pos + 1 < file.size() && file[pos] == 0x22) {
        n = file[pos + 1] + 2u;
        if (n <= kMaxDescriptorSend && pos + n <= file.size())
          sent = SendRecord(file.data() + pos, static_cast<int>(n));
      }
      if (sent) {
        pos += n;
        failures = 0;
        break;
      }
      ++failures;
    }
    if (progress) progress(j, count);
    if (pos >= file.size() || file[pos] != 0x33) continue;  // no data record to send
    if (!SendDataRecord(file, pos)) return false;
  }
  return true;
}

bool TransferProtocol::SendDataRecord(const std::vector<uint8_t>& file, size_t& pos) {
  if (pos + 4 > file.size()) return false;
  // The record length is the 24-bit field plus 4 for the type and the field; a field of 2040 goes
  // out as packets of 1020, 1020 and 4 bytes, sequence bytes wrapping after 255.
  const size_t end = pos + bytes::GetU24(file.data() + pos + 1) + 4u;
  // A record cut short by the end of the file is not sent with made-up bytes.
  if (end > file.size()) return false;
  while (pos < end) {
    const size_t n = std::min<size_t>(kPacketPayload, end - pos);
    const Packet p = BuildDataPacket(static_cast<uint8_t>(packetCounter_ & 0xFF), file.data() + pos, n);
    int failures = 0;
    for (;;) {
      const bool written = channel_.WriteComBytes(p.data(), kPacketSize) == kPacketSize;
      // The pause comes between the write and the wait for ACK; a failed write or a missing ACK
      // resends the same packet, ten tries at most.
      if (written) pacer_.Pause(kPacketPauseMs);
      if (written && WaitReplyByte(kReplyPollLimit) == kAck) break;
      if (++failures >= kFailureLimit) return false;
    }
    pos += n;
    ++packetCounter_;
  }
  return true;
}

bool TransferProtocol::WaitConfirmations(int wanted, int count, const ProgressFn& progress) {
  int mismatches = 0;
  // i advances only on the wanted frame; mismatches counts a run of other results, including -1
  // from a closed channel, and a count of 0 returns true at once.
  for (int i = 1; i <= count;) {
    if (WaitControlFrame() == wanted) {
      if (progress) progress(i, count);
      ++i;
      mismatches = 0;
    } else if (++mismatches >= count) {
      return false;
    }
  }
  return true;
}

bool TransferProtocol::SendStartUpload() { return !SendControlFrame(kStartUpload); }

TransferProtocol::HeaderResult TransferProtocol::ReceiveHeader(std::FILE* out, uint8_t defaultFlag,
                                                               uint8_t kind) {
  uint8_t h[kHeaderRecordSize];
  bool got = false;
  // Each attempt polls up to 1000 times for 79 bytes starting with 0x11 and answers ACK or NAK;
  // ten failed attempts or a closed channel give Missing.
  for (int attempt = 0; attempt < kFailureLimit && channel_.IsPortOpen(); ++attempt) {
    got = PollFor(h, kHeaderRecordSize, kHeaderPollLimit, [](const uint8_t* b) { return b[0] == 0x11; });
    SendReplyByte(got ? kAck : kNak);
    if (got) break;
  }
  if (!got) return HeaderResult::Missing;
  if (!CheckAndPatchUploadHeader(h, defaultFlag, kind)) return HeaderResult::BadCrc;
  return WriteAt(out, 0, h, sizeof h) ? HeaderResult::Good : HeaderResult::WriteError;
}

bool TransferProtocol::SendVerifyResult(bool good) {
  return !SendControlFrame(good ? kVerifySuccess : kVerifyFailed);
}

bool TransferProtocol::SendRegionRequest(int kind) {
  const Packet p = BuildRegionRequest(model_, kind);
  if (channel_.WriteComBytes(p.data(), kPacketSize) != kPacketSize) return false;
  WaitReplyByte(kReplyPollLimit);  // whatever the answer, the upload goes on
  return true;
}

bool TransferProtocol::ReceivePartitions(std::FILE* out, int count, const ProgressFn& progress) {
  // The file layout is the header at 0..78, then per partition a 26-byte descriptor followed by S
  // + 8 data bytes. writePos moves past the data before it arrives, so S = 1992 puts the first
  // descriptor at 79, its data at 105 and the next descriptor at 2105.
  long writePos = kHeaderRecordSize;
  int failures = 0;
  for (int j = 1; j <= count; ++j) {
    uint8_t d[kDescriptorRecordSize];
    uint32_t left = 0;
    long dataPos = 0;
    for (;;) {
      if (failures >= kFailureLimit || !channel_.IsPortOpen()) return false;
      if (PollFor(d, kDescriptorRecordSize, kDescriptorPollLimit,
                  [](const uint8_t* b) { return b[0] == 0x22; }) &&
          IsValidDescriptor(d)) {
        const uint32_t s = PatchUploadDescriptor(d);
        if (!WriteAt(out, writePos, d, sizeof d)) return false;
        left = s + 8;
        dataPos = writePos + kDescriptorRecordSize;
        writePos = dataPos + static_cast<long>(left);
        SendReplyByte(kAck);
        failures = 0;
        break;
      }
      SendReplyByte(kNak);
      ++failures;
    }
    if (progress) progress(j, count);
    Packet p;
    while (left > 0) {
      // failures is shared by descriptors and packets and reset on each success, so ten bad polls
      // in a row end the upload.
      if (failures >= kFailureLimit || !channel_.IsPortOpen()) return false;
      if (PollFor(p.data(), kPacketSize, kPacketPollLimit, [](const uint8_t*) { return true; }) &&
          IsValidDataPacket(p)) {
        // Only the first min(1020, left) payload bytes are written; a last packet with left = 980
        // keeps 980 bytes and drops its zero fill.
        const uint32_t n = std::min<uint32_t>(kPacketPayload, left);
        if (!WriteAt(out, dataPos, p.data() + 3, n)) return false;
        dataPos += static_cast<long>(n);
        left -= n;
        SendReplyByte(kAck);
        failures = 0;
        continue;
      }
      SendReplyByte(kNak);
      ++failures;
    }
  }
  return true;
}

}  // namespace rlink
