// What torvane-cli does to the files it writes: never an input under another name, a device or a
// FIFO written in place (never replaced), a folder refused, and every failed write reported,
// standard output included. Devices are copies of the system's numbers made in a temporary
// folder; the system's own /dev files are never an output here.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CliRun.h"
#include "TestSupport.h"
#include "db/M_database.h"
#include "doc/DocumentIO.h"

namespace fs = std::filesystem;

namespace {

bool Has(const CliRun& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

std::string Demo(const std::string& dir) {
  const std::string path = dir + "/demo.dld";
  EXPECT_EQ(Cli("sample --profile demo " + Q(path)).code, 0);
  return path;
}

// The database block of a file, or empty when it does not load.
std::vector<uint8_t> Block(const std::string& path) {
  auto db = std::make_unique<m_DataBase>();
  db->SetFileKind(ReadDldFileKind(path));
  std::vector<uint8_t> block;
  db->LoadDldBlock(path, "", block);
  return block;
}

bool IsCharDevice(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

std::string SatcoDx(const std::string& path) {
  std::string r(128, ' ');
  r.replace(10, 8, "Test Sat");
  r.replace(33, 9, "011499000");
  r[42] = '1';
  r.replace(51, 4, "0192");
  r.replace(69, 5, "27500");
  r[74] = '3';
  testsupport::WriteFile(path, std::vector<uint8_t>(r.begin(), r.end()));
  return path;
}

// Every command that writes refuses an output that is one of its inputs, under any name, and
// leaves the input as it was.
TEST(CliOutputs, AnInputIsNeverTheOutput) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = Demo(dir);
  const std::string sdx = SatcoDx(dir + "/a.sdx");
  ASSERT_EQ(Cli("export " + Q(demo) + " --format csv " + Q(dir + "/list.csv")).code, 0);
  const std::string list = dir + "/list.csv";
  fs::create_symlink("demo.dld", dir + "/link.dld");
  fs::create_directory(dir + "/sub");
  const auto demoBytes = testsupport::ReadFile(demo);
  const auto sdxBytes = testsupport::ReadFile(sdx);
  const auto listBytes = testsupport::ReadFile(list);

  const std::string rows[] = {
      "resave " + Q(demo) + " " + Q(demo),
      "resave " + Q(demo) + " " + Q(dir + "/link.dld"),
      "resave " + Q(demo) + " " + Q(dir + "/sub/../demo.dld"),
      "optimize " + Q(demo) + " " + Q(demo),
      "import " + Q(demo) + " " + Q(sdx) + " " + Q(demo),
      "import " + Q(demo) + " " + Q(sdx) + " " + Q(sdx),
      "apply-order " + Q(demo) + " " + Q(list) + " " + Q(demo),
      "apply-order " + Q(demo) + " " + Q(list) + " " + Q(list),
      "duplicates " + Q(demo) + " --delete " + Q(dir + "/link.dld"),
      "export " + Q(demo) + " --format csv " + Q(demo),
      "export " + Q(dir + "/link.dld") + " --format json " + Q(demo),
  };
  for (const std::string& args : rows) {
    SCOPED_TRACE(args);
    const CliRun r = Cli(args);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_TRUE(Has(r, "is the input")) << r.out;
    EXPECT_TRUE(Has(r, "nothing was written")) << r.out;
  }
  EXPECT_EQ(testsupport::ReadFile(demo), demoBytes);
  EXPECT_EQ(testsupport::ReadFile(sdx), sdxBytes);
  EXPECT_EQ(testsupport::ReadFile(list), listBytes);
  EXPECT_TRUE(fs::is_symlink(dir + "/link.dld"));
}

// A FIFO is written in place, a link's target is replaced and the link stays, a folder is
// refused; the save of a file and the list tools' outputs alike.
TEST(CliOutputs, FifosAndLinksAreWrittenThroughAndFoldersRefused) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = Demo(dir);

  const std::string fifo = dir + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  {
    testsupport::FifoReader reader(fifo);
    const CliRun r = Cli("resave " + Q(demo) + " " + Q(fifo));
    EXPECT_EQ(r.code, 0) << r.out;
    testsupport::WriteFile(dir + "/through-fifo.dld", reader.Collect());
    EXPECT_EQ(Block(dir + "/through-fifo.dld"), Block(demo));
  }
  {
    testsupport::FifoReader reader(fifo);
    const CliRun r = Cli("export " + Q(demo) + " --format csv " + Q(fifo));
    EXPECT_EQ(r.code, 0) << r.out;
    const auto bytes = reader.Collect();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).rfind("position,name,", 0), 0u);
  }
  EXPECT_TRUE(fs::is_fifo(fifo));

  testsupport::WriteFile(dir + "/old.dld", {'o', 'l', 'd'});
  fs::create_symlink("old.dld", dir + "/link.dld");
  EXPECT_EQ(Cli("resave " + Q(demo) + " " + Q(dir + "/link.dld")).code, 0);
  EXPECT_TRUE(fs::is_symlink(dir + "/link.dld"));
  EXPECT_EQ(Block(dir + "/old.dld"), Block(demo));

  fs::create_directory(dir + "/folder");
  for (const std::string& args :
       {"resave " + Q(demo) + " " + Q(dir + "/folder"),
        "export " + Q(demo) + " --format html " + Q(dir + "/folder"), "sample " + Q(dir + "/folder")}) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_TRUE(Has(r, "folder: it is a folder, not a file (nothing was written)")) << r.out;
  }
  EXPECT_TRUE(fs::is_empty(dir + "/folder"));
}

// Devices made like the system's null and full devices: written in place, their errors
// reported, and still devices afterwards.
TEST(CliOutputs, DevicesAreWrittenInPlace) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = Demo(dir);
  const std::string null = dir + "/null", full = dir + "/full";
  const std::string skip = testsupport::MakeDeviceLike("/dev/null", null);
  if (!skip.empty()) GTEST_SKIP() << skip;
  ASSERT_EQ(testsupport::MakeDeviceLike("/dev/full", full), "");
  fs::create_symlink("full", dir + "/to-full");

  EXPECT_EQ(Cli("resave " + Q(demo) + " " + Q(null)).code, 0);
  EXPECT_EQ(Cli("export " + Q(demo) + " --format json " + Q(null)).code, 0);
  for (const std::string& args :
       {"resave " + Q(demo) + " " + Q(full), "resave " + Q(demo) + " " + Q(dir + "/to-full"),
        "sample --profile empty " + Q(full), "export " + Q(demo) + " --format csv " + Q(full)}) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_TRUE(Has(r, "No space left on device")) << r.out;
  }
  EXPECT_TRUE(IsCharDevice(null));
  EXPECT_TRUE(IsCharDevice(full));
  EXPECT_TRUE(fs::is_symlink(dir + "/to-full"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);
}

// Every command's report to standard output is checked: a full device behind it fails the run.
TEST(CliOutputs, AFullStandardOutputFailsTheCommand) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = Demo(dir);
  const std::string full = dir + "/full";
  const std::string skip = testsupport::MakeDeviceLike("/dev/full", full);
  if (!skip.empty()) GTEST_SKIP() << skip;
  for (const std::string& args :
       {"dump " + Q(demo), "dump --json " + Q(demo), "info " + Q(demo), "verify " + Q(demo),
        "diff " + Q(demo) + " " + Q(demo), "duplicates " + Q(demo), std::string("--help"),
        std::string("resave --help"), "resave " + Q(demo) + " " + Q(dir + "/again.dld")}) {
    SCOPED_TRACE(args);
    const CliRun r = CliToFile(args, full);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_TRUE(Has(r, "standard output: No space left on device")) << r.out;
  }
}

// Under a file-size limit a write that passes it is reported, not cut short in silence.
TEST(CliOutputs, AFileSizeLimitIsReported) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = Demo(dir);
  const std::string limit = "ulimit -f 8;";  // 4 KiB in the shell's 512-byte blocks
  const CliRun dump = CliToFile("dump " + Q(demo), dir + "/dump.txt", limit);
  EXPECT_EQ(dump.code, 2) << dump.out;
  EXPECT_TRUE(Has(dump, "standard output: File too large")) << dump.out;

  const CliRun exported =
      CliToFile("export " + Q(demo) + " --format json " + Q(dir + "/list.json"), dir + "/report.txt", limit);
  EXPECT_EQ(exported.code, 2) << exported.out;
  EXPECT_TRUE(Has(exported, "list.json: File too large")) << exported.out;
  EXPECT_FALSE(fs::exists(dir + "/list.json"));
  const CliRun saved = CliToFile("resave " + Q(demo) + " " + Q(dir + "/big.dld"), dir + "/report.txt", limit);
  EXPECT_EQ(saved.code, 2) << saved.out;
  EXPECT_TRUE(Has(saved, "big.dld: File too large")) << saved.out;
  EXPECT_FALSE(fs::exists(dir + "/big.dld"));
  // Nothing half-written is left beside them.
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

}  // namespace
