/*
 * Runs a download (file to receiver) and an upload (receiver to file) over a LinkSession, driving
 * TransferProtocol one phase at a time and sending each phase's status text to the session
 * observer. Both begin with StartSession, which opens the port and resets the observer's display,
 * and each phase runs only when the one before it succeeded. An upload is written into a ".part"
 * file beside the resolved target, its header is finished, and the file is then renamed over the
 * target. A failed upload removes that temporary file.
 */
#include "link/TransferSession.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "files/FileIo.h"
#include "files/M_dldfile.h"
#include "link/Messages.h"
#include "link/StatusCodes.h"
#include "link/TransferProtocol.h"

namespace rlink {

std::string ProgressText(ProgressPhase phase, int step, int count) {
  // Percent done: step 3 of count 8 gives 300 / 8 = 37; a count of 0 or less gives 0 rather than
  // dividing by zero.
  const int n = count > 0 ? step * 100 / count : 0;
  switch (phase) {
    case ProgressPhase::Transfer: return "Transfering Data:  " + std::to_string(n) + "%";
    case ProgressPhase::Erase: return "Erase flash...  " + std::to_string(n) + "%";
    case ProgressPhase::Program: return "Program flash...  " + std::to_string(n) + "%";
  }
  return {};
}

namespace {

void Status(LinkSession& s, int code) {
  s.observer.OnStatus(StatusText(code));
  s.pacer.Pump();  // let the text be drawn before the next phase
}

ProgressFn Progress(LinkSession& s, ProgressPhase phase) {
  // The session is captured by reference, so the returned function must not outlive it.
  return [&s, phase](int step, int count) {
    s.observer.OnStatus(ProgressText(phase, step, count));
    s.observer.OnProgress(phase, step, count);
  };
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // Opened at the end, so tellg gives the file size; a file that cannot be opened gives -1.
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size < 0 || !in.seekg(0)) return false;
  out.resize(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(out.data()), size);
  // True only when every byte was read; an empty file reads zero bytes and still succeeds.
  return in.gcount() == size;
}

bool StartSession(LinkSession& s, const std::string& path) {
  // A session without an open function counts as a failed open, and the status text is cleared.
  if (!s.openPort || !s.openPort()) {
    s.observer.OnStatus("");
    return false;
  }
  s.observer.OnFileName(path);
  s.observer.OnProgressReset();
  s.observer.OnTransferRunning();
  Status(s, kConnecting);
  return true;
}

bool ReplaceFile(const std::string& from, const std::string& to, std::string& why) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) why = to + ": " + ec.message();
  return !ec;
}

void FileError(LinkSession& s, const std::string& detail) {
  s.observer.OnFileError("Save File Error: " + detail);
}

void RemoveFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

}  // namespace

bool DownloadToReceiver(LinkSession& s, const std::string& path, uint8_t kind) {
  if (!StartSession(s, path)) return false;
  TransferProtocol protocol(s.channel, s.pacer, s.model);
  bool ok = protocol.Connect();
  if (!ok) {
    // A port that is no longer open gets no connect-failed text.
    if (s.channel.IsPortOpen()) Status(s, kConnectFailed);
  } else {
    Status(s, kConnectSuccess);
    std::vector<uint8_t> file;
    const bool readable = ReadWholeFile(path, file);
    // Start download is sent even when the file could not be read; the verify step then fails on
    // it.
    protocol.SendStartDownload();
    Status(s, kVerifying);
    ok = readable && protocol.VerifyHeader(file);
    if (!ok) {
      Status(s, kVerifyFailed);
    } else {
      Status(s, kVerifySuccess);
      Status(s, kTransferring);
      ok = protocol.TransferPartitions(file, kind, Progress(s, ProgressPhase::Transfer));
      if (!ok) {
        Status(s, kTransferFailed);
      } else {
        Status(s, kTransferSuccess);
        Status(s, kErasing);
        ok = protocol.WaitConfirmations(kEraseSuccess, kind, Progress(s, ProgressPhase::Erase));
        if (!ok) {
          Status(s, kEraseFailed);
        } else {
          Status(s, kEraseSuccess);
          Status(s, kProgramming);
          ok = protocol.WaitConfirmations(kProgramSuccess, kind, Progress(s, ProgressPhase::Program));
          Status(s, ok ? kProgramSuccess : kProgramFailed);
        }
      }
    }
  }
  s.observer.OnStatus(StatusText(ok ? kUpdateSuccess : kUpdateFailed));
  // Keeps the last text up for finalHoldMs before returning.
  s.pacer.Pause(s.finalHoldMs);
  return ok;
}

// "a.dld" becomes "a.dld.part".
std::string UploadTempPath(const std::string& path) { return path + ".part"; }

bool UploadFromReceiver(LinkSession& s, const std::string& path, uint8_t kind) {
  // A link is followed: the file it names is replaced, beside which the temporary file lies. The
  // received file is renamed over its target, which therefore must be a regular file (or none):
  // a device or a folder is never replaced.
  const fileio::OutputTarget resolved = fileio::ResolveOutput(path);
  // Rejected before the port is opened, so nothing is sent to the receiver.
  if (resolved.kind != fileio::OutputKind::Missing && resolved.kind != fileio::OutputKind::Regular) {
    FileError(s, path + ": not a regular file; an upload is received only into a file");
    return false;
  }
  if (!StartSession(s, path)) return false;
  TransferProtocol protocol(s.channel, s.pacer, s.model);
  const std::string& target = resolved.path;
  const std::string temp = UploadTempPath(target);
  bool ok = protocol.Connect();
  if (!ok) {
    if (s.channel.IsPortOpen()) Status(s, kConnectFailed);
  } else {
    // Cleared so that SystemReason reports fopen's own error.
    errno = 0;
    std::FILE* out = std::fopen(temp.c_str(), "w+b");
    if (!out) FileError(s, temp + ": " + fileio::SystemReason(errno));
    Status(s, kConnectSuccess);
    protocol.SendStartUpload();
    Status(s, kVerifying);
    const uint8_t defaultFlag = kind == kDefaultFileKind ? 1 : 0;
    const auto header =
        out ? protocol.ReceiveHeader(out, defaultFlag, kind) : TransferProtocol::HeaderResult::WriteError;
    if (header != TransferProtocol::HeaderResult::Good) {
      if (!protocol.FileError().empty()) FileError(s, temp + ": " + protocol.FileError());
      Status(s, kVerifyFailed);
      protocol.SendVerifyResult(false);
      if (out) std::fclose(out);
      RemoveFile(temp);
      // Returns early, so no final update text is shown on this path.
      return false;
    }
    Status(s, kVerifySuccess);
    protocol.SendVerifyResult(true);
    Status(s, kTransferring);
    ok = protocol.SendRegionRequest(kind) &&
         protocol.ReceivePartitions(out, kind, Progress(s, ProgressPhase::Transfer));
    // Taken before fclose, whose failure may replace it.
    std::string why = protocol.FileError().empty() ? "" : temp + ": " + protocol.FileError();
    Status(s, ok ? kTransferSuccess : kTransferFailed);
    // Buffered bytes that find no room fail only here.
    errno = 0;
    if (std::fclose(out) != 0 && ok) {
      why = temp + ": " + fileio::SystemReason(errno);
      ok = false;
    }
    if (ok) {
      // Total length into header bytes 61..63 and a fresh header CRC.
      m_DLDFile received;
      ok = received.ReadDldHeader(temp) && received.FinishDldHeader(temp);
      // ok is false here, so the rename below is not tried.
      if (!ok) why = received.LastErrorDetail();
      ok = ok && ReplaceFile(temp, target, why);
    }
    if (!why.empty()) FileError(s, why);
  }
  // Removes the temporary file on any later failure, including a failed rename, so the target is
  // left as it was.
  if (!ok) RemoveFile(temp);
  s.observer.OnStatus(StatusText(ok ? kUpdateSuccess : kUpdateFailed));
  // Pumped once, not paused: an upload does not hold its last text.
  s.pacer.Pump();
  return ok;
}

}  // namespace rlink
