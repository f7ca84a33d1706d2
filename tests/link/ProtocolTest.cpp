// The channel's poll rules and the download and upload sessions over an in-memory channel.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "LinkTestKit.h"
#include "TestSupport.h"
#include "files/Bytes.h"
#include "link/StatusCodes.h"
#include "link/TransferProtocol.h"
#include "link/TransferSession.h"

using namespace rlink;
using linktest::Bytes;
using linktest::DownloadPeer;
using linktest::FakeChannel;

namespace {
// A pacer whose pause does nothing, so the tests run without real delays; its other members keep
// their defaults.
LinkPacer NoSleep() {
  LinkPacer p;
  p.pause = [](int) {};
  return p;
}
}  // namespace

// The fake channel hands out a queued message only when it is exactly the length asked for: a
// shorter one stays queued for a later read, a longer one is thrown away.
TEST(ComChannelPoll, TakesOnlyAWholeMessageAlone) {
  FakeChannel ch;
  uint8_t buf[8];
  ch.incoming.push_back({1, 2, 3});
  EXPECT_EQ(ch.ReadComBytes(buf, 4), -1);  // too few: left queued
  ch.incoming.front().push_back(4);
  EXPECT_EQ(ch.ReadComBytes(buf, 4), 4);
  EXPECT_EQ(buf[3], 4);
  ch.incoming.push_back({1, 2, 3, 4, 5, 6, 7, 8});
  // Eight bytes asked for as four counts as too long, so the message is dropped and the queue is
  // left empty.
  EXPECT_EQ(ch.ReadComBytes(buf, 4), -1);  // two messages piled up: both dropped
  EXPECT_TRUE(ch.incoming.empty());

  const Bytes big(2049, 0);
  // The 2049-byte write is refused whole: nothing reaches written.
  EXPECT_EQ(ch.WriteComBytes(big.data(), 2049), -1);
  EXPECT_TRUE(ch.written.empty());
  ch.CloseComPort();
  EXPECT_FALSE(ch.IsPortOpen());
  // Once the port is closed even a small write is refused.
  EXPECT_EQ(ch.WriteComBytes(big.data(), 4), -1);
}

// Each record is cut into 1020-byte payloads, so the 2040-byte record takes two packets, the
// 2041-byte one three and each 1020-byte one a single packet: seven in all.
TEST(DownloadProtocol, PacketsSplitAndSequenceRunsAcrossPartitions) {
  // Record sizes 2040 and 2041 (payload S = size - 8); 300 packets in all make the counter wrap.
  const Bytes file = linktest::MakeContainer(4, {2032, 2033, 1012, 1012});
  FakeChannel ch;
  DownloadPeer peer(ch, 4);
  const LinkPacer pacer = NoSleep();
  TransferProtocol protocol(ch, pacer, ReceiverModel::STi710X);
  ASSERT_TRUE(protocol.Connect());
  ASSERT_TRUE(protocol.VerifyHeader(file));
  int progress = 0;
  // The progress callback gets the running partition number from 1 and the partition count, once
  // per partition.
  ASSERT_TRUE(protocol.TransferPartitions(file, 4, [&](int j, int count) {
    EXPECT_EQ(j, ++progress);
    EXPECT_EQ(count, 4);
  }));
  std::vector<Bytes> packets;
  // Only 1024-byte writes are counted, the data packet length.
  for (const Bytes& m : ch.written)
    if (m.size() == 1024) packets.push_back(m);
  ASSERT_EQ(packets.size(), 2u + 3u + 1u + 1u);
  // The sequence byte starts at 1 and runs on across partitions instead of starting again for
  // each.
  for (size_t i = 0; i < packets.size(); ++i) EXPECT_EQ(packets[i][1], i + 1);
  // 2041-byte record: the third packet carries its last byte, then zeros.
  EXPECT_EQ(packets[4][3], file[79 + 26 + 2040 + 26 + 2040]);
  EXPECT_EQ(packets[4][4], 0);

  // Sequence wrap: a long record crossing packet 255.
  const Bytes longFile = linktest::MakeContainer(4, {260 * 1020});
  FakeChannel ch2;
  DownloadPeer peer2(ch2, 4);
  // Built without a model argument, so the constructor's default model is used.
  TransferProtocol protocol2(ch2, pacer);
  ASSERT_TRUE(protocol2.Connect());
  ASSERT_TRUE(protocol2.VerifyHeader(longFile));
  ASSERT_TRUE(protocol2.TransferPartitions(longFile, 4, nullptr));
  std::vector<Bytes> seq;
  for (const Bytes& m : ch2.written)
    if (m.size() == 1024) seq.push_back(m);
  ASSERT_GT(seq.size(), 257u);
  // The counter wraps 255, 0, 1: sequence 0 is used once, with complement 0xFF.
  EXPECT_EQ(seq[254][1], 255);
  EXPECT_EQ(seq[255][1], 0);
  EXPECT_EQ(seq[255][2], 0xFF);
  EXPECT_EQ(seq[256][1], 1);
}

// Each case lets the peer refuse the first `refusals` attempts with `reply`, then accept; a NAK,
// silence or an STX all count as a refusal, and ten refusals on one packet or descriptor end the
// transfer.
TEST(DownloadProtocol, ResendLimits) {
  struct Case {
    const char* what;
    uint8_t reply;  // what the loader answers while refusing
    int refusals;   // how many times in a row
    bool packets;   // refuse packets (else descriptors)
    bool ok;
    int writes;  // packets or descriptors written
  };
  const Case cases[] = {
      {"nine NAKs on a packet", kNak, 9, true, true, 10},
      {"ten NAKs on a packet", kNak, 10, true, false, 10},
      {"silence on a packet", 0, 100, true, false, 10},
      {"STX instead of a reply", kStx, 100, true, false, 10},
      {"ten NAKs on a descriptor", kNak, 10, false, false, 10},
      {"silence on a descriptor", 0, 100, false, false, 10},
  };
  // This file makes the transfer send four descriptors, one packet after each.
  const Bytes file = linktest::MakeContainer(4, {100});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeChannel ch;
    DownloadPeer peer(ch, 4);
    // n is the attempt number the peer passes in; attempts past the refusals get kAck.
    auto refuse = [&c](int n) { return n <= c.refusals ? c.reply : kAck; };
    if (c.packets)
      peer.packetReply = refuse;
    else
      peer.descriptorReply = refuse;
    const LinkPacer pacer = NoSleep();
    TransferProtocol protocol(ch, pacer);
    ASSERT_TRUE(protocol.Connect());
    ASSERT_TRUE(protocol.VerifyHeader(file));
    EXPECT_EQ(protocol.TransferPartitions(file, 4, nullptr), c.ok);
    if (c.packets) {
      // On failure only the first descriptor went out; on success all four did.
      EXPECT_EQ(peer.descriptors, c.ok ? 4 : 1);
      // A success adds one packet for each of the three later partitions to the ten tries spent on
      // the first.
      EXPECT_EQ(peer.packets, c.ok ? c.writes + 3 : c.writes);
    } else {
      EXPECT_EQ(peer.descriptors, c.writes);
      EXPECT_EQ(peer.packets, 0);
    }
  }
}

// Header sends have no ten-try limit: 25 NAKs and then an ACK mean 26 sends and success.
TEST(DownloadProtocol, HeaderResentWithoutLimitAndRefusedWhenNotAHeader) {
  const Bytes file = linktest::MakeContainer(4, {100});
  FakeChannel ch;
  DownloadPeer peer(ch, 4);
  peer.headerReply = [](int n) { return n <= 25 ? kNak : kAck; };
  const LinkPacer pacer = NoSleep();
  TransferProtocol protocol(ch, pacer);
  ASSERT_TRUE(protocol.Connect());
  EXPECT_TRUE(protocol.VerifyHeader(file));
  EXPECT_EQ(peer.headers, 26);

  Bytes notHeader = file;
  // 0x22 is the descriptor's lead byte, not a header's, so VerifyHeader refuses before writing
  // anything.
  notHeader[0] = 0x22;
  const size_t before = ch.written.size();
  EXPECT_FALSE(protocol.VerifyHeader(notHeader));
  EXPECT_EQ(ch.written.size(), before);  // nothing sent
}

// WaitConfirmations counts a frame matching the awaited code as one partition and any other frame
// as a mismatch. Three mismatches in a row are borne, four end the wait with false, and a match
// starts the count again: the alternating case has four failures in total and still succeeds.
TEST(DownloadProtocol, ConfirmationsCountMismatchesInARow) {
  // fail13 is the erase frame with a zero parameter, ok14 the erase success, and other is a
  // program-step success, which also counts as a mismatch.
  const Bytes ok14{2, 6, 1, 3}, fail13{2, 6, 0, 3}, other{2, 7, 1, 3};
  struct Case {
    std::vector<Bytes> frames;
    bool ok;
    int progress;
  };
  const Case cases[] = {
      {{fail13, ok14, ok14, ok14, ok14}, true, 4},
      {{ok14, fail13, fail13, fail13, ok14, ok14, ok14}, true, 4},
      {{fail13, ok14, fail13, ok14, fail13, ok14, fail13, ok14}, true, 4},
      {{fail13, fail13, fail13, fail13}, false, 0},
      {{ok14, other, fail13, other, fail13}, false, 1},  // a failure never stands in for a partition
  };
  for (const auto& c : cases) {
    FakeChannel ch;
    for (const Bytes& f : c.frames) ch.incoming.push_back(f);
    const LinkPacer pacer = NoSleep();
    TransferProtocol protocol(ch, pacer);
    int progress = 0;
    // Progress is counted once for each matching frame.
    EXPECT_EQ(protocol.WaitConfirmations(kEraseSuccess, 4, [&](int, int) { ++progress; }), c.ok);
    EXPECT_EQ(progress, c.progress);
  }
}

// The peer's confirmations hold five erase frames, one of them a failure, and four program frames;
// that failure adds no status line of its own.
TEST(DownloadSession, StatusOrderAndCancelDuringConnect) {
  const std::string path = testsupport::TempDir() + "/send.dld";
  testsupport::WriteFile(path, linktest::MakeContainer(4, {100, 2040}));
  FakeChannel ch;
  DownloadPeer peer(ch, 4);
  peer.confirmations = {{2, 6, 1, 3}, {2, 6, 0, 3}, {2, 6, 1, 3}, {2, 6, 1, 3}, {2, 6, 1, 3},
                        {2, 7, 1, 3}, {2, 7, 1, 3}, {2, 7, 1, 3}, {2, 7, 1, 3}};
  const LinkPacer pacer = NoSleep();
  linktest::RecordingObserver obs;
  // The session takes the channel, the pacer, the observer and a callable that opens the port and
  // says whether that worked.
  LinkSession session{ch, pacer, obs, [] { return true; }};
  session.finalHoldMs = 0;
  EXPECT_TRUE(DownloadToReceiver(session, path, 4));
  const std::vector<std::string> expected = {"Connectting...",
                                             "Connect Success!",
                                             "Verify...",
                                             "Verify Success!",
                                             "Transfer...",
                                             "Transfering Data:  25%",
                                             "Transfering Data:  50%",
                                             "Transfering Data:  75%",
                                             "Transfering Data:  100%",
                                             "Transfer Success!",
                                             "Erase flash...",
                                             "Erase flash...  25%",
                                             "Erase flash...  50%",
                                             "Erase flash...  75%",
                                             "Erase flash...  100%",
                                             "Erase flash Success!",
                                             "Program flash...",
                                             "Program flash...  25%",
                                             "Program flash...  50%",
                                             "Program flash...  75%",
                                             "Program flash...  100%",
                                             "Program flash Success!",
                                             "Update Success!"};
  EXPECT_EQ(obs.statuses, expected);
  // Twelve progress calls: four each for transfer, erase and program.
  EXPECT_EQ(obs.progressCalls, 12);

  // Cancel while waiting for the connect frame: the channel closes, the wait ends.
  FakeChannel silent;
  int pumps = 0, pumpsAfterClose = 0;
  LinkPacer cancelling = NoSleep();
  cancelling.pump = [&] {
    if (!silent.IsPortOpen()) ++pumpsAfterClose;
    if (++pumps == 50) silent.CloseComPort();
  };
  linktest::RecordingObserver obs2;
  LinkSession cancelled{silent, cancelling, obs2, [] { return true; }};
  cancelled.finalHoldMs = 0;
  EXPECT_FALSE(DownloadToReceiver(cancelled, path, 4));
  EXPECT_EQ(obs2.statuses, (std::vector<std::string>{"Connectting...", "Update failed!"}));
  EXPECT_LE(pumpsAfterClose, 2);

  // A port that does not open: an empty status field and nothing else.
  linktest::RecordingObserver obs3;
  // The port-opening callable returns false here, so the only status is an empty string.
  LinkSession closedPort{silent, pacer, obs3, [] { return false; }};
  EXPECT_FALSE(DownloadToReceiver(closedPort, path, 4));
  EXPECT_EQ(obs3.statuses, std::vector<std::string>{""});
}

TEST(UploadSession, WritesTheFileOrNamesWhyNot) {
  // The target is seeded with "old" so each case can tell whether the upload replaced it or left
  // it alone.
  const Bytes served = linktest::MakeContainer(4, {100, 20000}, 5);
  struct Case {
    const char* what;
    std::string dir;
    bool ok;
  };
  const Case cases[] = {
      {"room enough", testsupport::TempDir(), true},
      {"disk full part way", testsupport::NearlyFullFileSystem(256 * 1024, 16 * 1024), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty directory means no small file system was available; GTEST_SKIP returns from the
    // whole test body, so any case listed after this one would be skipped as well.
    if (c.dir.empty()) GTEST_SKIP() << "this process may not mount a small file system";
    const std::string target = c.dir + "/target.dld";
    testsupport::WriteFile(target, {'o', 'l', 'd'});
    FakeChannel ch;
    linktest::UploadPeer peer(ch, served);
    const LinkPacer pacer = NoSleep();
    linktest::RecordingObserver obs;
    LinkSession session{ch, pacer, obs, [] { return true; }};
    EXPECT_EQ(UploadFromReceiver(session, target, 4), c.ok);
    // The temporary file must be gone whether the upload worked or failed.
    EXPECT_FALSE(std::filesystem::exists(UploadTempPath(target)));
    if (c.ok) {
      // The saved file is the served container as patched with 1 and 4, not a raw copy.
      EXPECT_EQ(testsupport::ReadFile(target), linktest::ExpectedUpload(served, 1, 4));
      EXPECT_TRUE(obs.fileErrors.empty());
    } else {
      EXPECT_EQ(testsupport::ReadFile(target), (Bytes{'o', 'l', 'd'}));
      // The one file error names the temporary path with the ENOSPC message.
      EXPECT_EQ(obs.fileErrors, std::vector<std::string>{"Save File Error: " + UploadTempPath(target) + ": " +
                                                         std::strerror(ENOSPC)});
      EXPECT_EQ(obs.statuses.back(), "Update failed!");
    }
  }
}

// An upload replaces the file a link names (the link stays); a FIFO or a folder is no file to
// receive into: refused before the port opens, and left as it was.
TEST(UploadSession, FollowsLinksAndRefusesWhatIsNoFile) {
  const Bytes served = linktest::MakeContainer(4, {100, 20000}, 5);
  const std::string dir = testsupport::TempDir();
  testsupport::WriteFile(dir + "/target.dld", {'o', 'l', 'd'});
  // The link target is relative, so it resolves inside dir.
  std::filesystem::create_symlink("target.dld", dir + "/link.dld");
  {
    FakeChannel ch;
    linktest::UploadPeer peer(ch, served);
    const LinkPacer pacer = NoSleep();
    linktest::RecordingObserver obs;
    LinkSession session{ch, pacer, obs, [] { return true; }};
    // The upload is given the link path; the data must land in target.dld and the link must stay a
    // link.
    EXPECT_TRUE(UploadFromReceiver(session, dir + "/link.dld", 4));
    EXPECT_TRUE(std::filesystem::is_symlink(dir + "/link.dld"));
    EXPECT_EQ(testsupport::ReadFile(dir + "/target.dld"), linktest::ExpectedUpload(served, 1, 4));
  }
  ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir + "/folder");
  for (const std::string& path : {dir + "/pipe", dir + "/folder"}) {
    FakeChannel ch;
    const LinkPacer pacer = NoSleep();
    linktest::RecordingObserver obs;
    bool opened = false;
    // The assignment both records the call and returns true, so `opened` shows whether the port
    // was ever opened.
    LinkSession session{ch, pacer, obs, [&opened] { return opened = true; }};
    EXPECT_FALSE(UploadFromReceiver(session, path, 4)) << path;
    EXPECT_FALSE(opened) << path;
    EXPECT_EQ(obs.fileErrors.size(), 1u) << path;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(dir + "/pipe"));
  EXPECT_TRUE(std::filesystem::is_directory(dir + "/folder"));
  // Exactly target.dld, link.dld, pipe and folder remain, so no temporary file is left over.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
            4);
}
