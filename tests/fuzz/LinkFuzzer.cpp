// The receive side of the link: whole download and upload sessions against a receiver whose
// every message comes from the input, with the waits' pauses made instant.
//
// Input: [mode][script]. Mode bits: 0 upload (else download), 1 default file (else data file),
// 2 the demo sample (else the empty one) as the file sent. The script: see LinkScript.h.
//
// Holds: a download sends only the file's own records and well-formed packets, and succeeds
// only after every packet of the file went out in order; an upload that fails leaves the
// target as it was and no partial file, and one that succeeds stores a container whose
// header and descriptors are finished with fresh CRCs.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "FuzzSupport.h"
#include "LinkScript.h"
#include "files/Bytes.h"
#include "files/Crc32.h"
#include "link/Messages.h"
#include "link/TransferSession.h"

using fuzz::Bytes;

namespace {

struct QuietObserver : rlink::TransferObserver {
  void OnStatus(const std::string&) override {}
};

Bytes ReadAll(const std::string& path) {
  Bytes out;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    uint8_t buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
  }
  return out;
}

void WriteAll(const std::string& path, const Bytes& bytes) {
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

struct SentFile {
  std::string path;
  Bytes bytes;
  std::vector<Bytes> descriptors;
  std::vector<rlink::Packet> packets;  // in sending order
};

const SentFile& FileToSend(bool demo, uint8_t kind) {
  static SentFile files[2][2];
  SentFile& f = files[demo][kind == 4];
  if (!f.bytes.empty()) return f;
  f.bytes = fuzz::SampleContainer(demo ? SampleProfile::Demo : SampleProfile::Empty, kind);
  f.path = fuzz::ScratchDir() + "/send-" + std::to_string(demo) + "-" + std::to_string(kind) + ".dld";
  WriteAll(f.path, f.bytes);
  unsigned sequence = 1;
  for (size_t pos = rlink::kHeaderRecordSize; pos < f.bytes.size();) {
    f.descriptors.emplace_back(f.bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                               f.bytes.begin() + static_cast<std::ptrdiff_t>(pos) + 26);
    pos += 26;
    const size_t end = pos + bytes::GetU24(&f.bytes[pos + 1]) + 4;
    for (size_t at = pos; at < end; at += rlink::kPacketPayload, ++sequence)
      f.packets.push_back(rlink::BuildDataPacket(static_cast<uint8_t>(sequence), &f.bytes[at],
                                                 std::min<size_t>(rlink::kPacketPayload, end - at)));
    pos = end;
  }
  return f;
}

void Download(fuzz::ScriptChannel& channel, rlink::LinkSession& session, bool demo, uint8_t kind) {
  const SentFile& file = FileToSend(demo, kind);
  const bool ok = rlink::DownloadToReceiver(session, file.path, kind);
  const Bytes header(file.bytes.begin(), file.bytes.begin() + rlink::kHeaderRecordSize);
  std::vector<Bytes> packets;  // without the resends of one packet
  for (const Bytes& m : channel.written) {
    if (m.size() == 4) {
      FUZZ_CHECK(m == Bytes({0x02, 0x0B, 0x00, 0x03}));
    } else if (m.size() == rlink::kHeaderRecordSize) {
      FUZZ_CHECK(m == header);
    } else if (m.size() == rlink::kDescriptorRecordSize) {
      FUZZ_CHECK(std::find(file.descriptors.begin(), file.descriptors.end(), m) != file.descriptors.end());
    } else {
      FUZZ_CHECK_WHY(m.size() == rlink::kPacketSize, "a message of " + std::to_string(m.size()) + " bytes");
      rlink::Packet p;
      std::copy(m.begin(), m.end(), p.begin());
      FUZZ_CHECK(rlink::IsValidDataPacket(p));
      if (packets.empty() || packets.back() != m) packets.push_back(m);
    }
  }
  if (!ok) return;
  FUZZ_CHECK_WHY(packets.size() == file.packets.size(), std::to_string(packets.size()) + " packets sent");
  for (size_t i = 0; i < packets.size(); ++i)
    FUZZ_CHECK_WHY(std::equal(packets[i].begin(), packets[i].end(), file.packets[i].begin()),
                   "packet " + std::to_string(i));
}

void Upload(rlink::LinkSession& session, uint8_t kind) {
  const std::string target = fuzz::ScratchDir() + "/received.dld";
  const Bytes old{'o', 'l', 'd'};
  WriteAll(target, old);
  const bool ok = rlink::UploadFromReceiver(session, target, kind);
  std::error_code ec;
  FUZZ_CHECK(!std::filesystem::exists(rlink::UploadTempPath(target), ec));
  const Bytes f = ReadAll(target);
  if (!ok) {
    FUZZ_CHECK(f == old);
    return;
  }
  FUZZ_CHECK(f.size() >= rlink::kHeaderRecordSize && f[0] == 0x11);
  FUZZ_CHECK(bytes::GetU32(&f[75]) == Crc32(&f[3], 72));
  FUZZ_CHECK(f[59] == (kind == 4 ? 1 : 0) && f[60] == kind);
  FUZZ_CHECK(bytes::GetU24(&f[61]) == f.size());
  size_t pos = rlink::kHeaderRecordSize;
  for (int p = 0; p < kind; ++p) {
    FUZZ_CHECK_WHY(pos + rlink::kDescriptorRecordSize <= f.size(), "descriptor " + std::to_string(p));
    const uint8_t* d = &f[pos];
    FUZZ_CHECK_WHY(bytes::GetU32(d + 22) == Crc32(d + 2, 20), "descriptor " + std::to_string(p));
    const uint32_t s = bytes::GetU24(d + 14);
    FUZZ_CHECK_WHY(d[21] == static_cast<uint8_t>((s + 8 + 999) / 1000), "descriptor " + std::to_string(p));
    pos += rlink::kDescriptorRecordSize + s + 8;
  }
  FUZZ_CHECK_WHY(pos == f.size(),
                 "the file holds " + std::to_string(f.size()) + " bytes, its records " + std::to_string(pos));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reader script(data, size);
  const uint8_t mode = script.U8();
  const uint8_t kind = mode & 2 ? 4 : 17;
  fuzz::ScriptChannel channel(script);
  rlink::LinkPacer pacer;
  pacer.pause = [](int) {};
  QuietObserver observer;
  rlink::LinkSession session{channel, pacer, observer, [] { return true; }};
  session.finalHoldMs = 0;
  if (mode & 1)
    Upload(session, kind);
  else
    Download(channel, session, mode & 4, kind);
  return 0;
}
