// The real print path: a report printed by the program goes through the desktop
// backend's CUPS submission to a CUPS server started for the test, whose cups-pdf
// printer writes the PDF that arrives with the report's text.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "output/results_file.h"
#include "platform/sdl/cups_printing.h"
#include "shell/shell_fixture.h"
#include "state/report.h"
#include "support/required_tools.h"

namespace fs = std::filesystem;

namespace {

const char* const kCupsd = "/usr/sbin/cupsd";
const char* const kCupsPdfBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const kCupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";

// A CUPS scheduler of the test's own: its configuration, spool and socket in a temporary
// folder, no network, no browsing.
class PrivateCups {
 public:
  explicit PrivateCups(const std::string& root) : root_(root), socket_(root + "/cups.sock") {
    for (const char* d : {"spool", "cache", "state", "log"}) fs::create_directories(root_ + "/" + d);
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    ShellTest::Write(root_ + "/cupsd.conf", "Listen " + socket_ +
                                                "\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                                                "DefaultAuthType None\n<Location />\n  Order allow,deny\n"
                                                "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n"
                                                "    Order deny,allow\n  </Limit>\n</Policy>\n");
    ShellTest::Write(root_ + "/cups-files.conf",
                     "ServerRoot " + root_ + "\nRequestRoot " + root_ + "/spool\nCacheDir " + root_ +
                         "/cache\nStateDir " + root_ + "/state\nTempDir " + root_ + "/spool\nErrorLog " + root_ +
                         "/log/error_log\nAccessLog " + root_ + "/log/access_log\nPageLog " + root_ +
                         "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nUser lp\nGroup lp\n"
                         "SystemGroup lpadmin\n");
  }
  ~PrivateCups() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Starts the scheduler and waits until it answers. False when it does not.
  bool Start() {
    pid_ = fork();
    if (pid_ == 0) {
      const std::string c = root_ + "/cupsd.conf", s = root_ + "/cups-files.conf";
      execl(kCupsd, kCupsd, "-f", "-c", c.c_str(), "-s", s.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 100; ++i) {
      if (Command("lpstat -h " + socket_ + " -r").find("is running") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  std::string Command(const std::string& command) const { return ShellTest::Run(command + " 2>&1"); }
  const std::string& Socket() const { return socket_; }
  std::string ErrorLog() const { return ShellTest::Read(root_ + "/log/error_log"); }

 private:
  std::string root_, socket_;
  pid_t pid_ = -1;
};

// Why this machine cannot run the test, or "" when it can.
std::string WhyNoCups() {
  if (!fs::exists(kCupsd) || !fs::exists(kCupsPdfBackend) || !fs::exists(kCupsPdfPpd))
    return "cups and printer-driver-cups-pdf are not installed (scripts/setup installs them)";
  // cupsd refuses to run as root's user for its filters, and runs the cups-pdf backend
  // (mode 0700, owned by root) as root only when it was started by root itself.
  if (geteuid() != 0) return "cups-pdf runs only under a scheduler started by root";
  return "";
}

}  // namespace

class CupsPrintTest : public ShellTest {};

TEST_F(CupsPrintTest, ReportArrivesAsPdfWithItsText) {
  const std::string why = WhyNoCups();
  if (!why.empty()) SKIP_FOR_MISSING_TOOL(why);

  // The scheduler's filters run as its own user, who must reach the spool.
  fs::permissions(dir_, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  PrivateCups cups(dir_ + "/cups");
  ASSERT_TRUE(cups.Start()) << cups.ErrorLog();
  const std::string printer = "VelMiraPdf";
  // The PostScript step before cups-pdf keeps the text as text (readable by pdftotext)
  // with the pdftocairo renderer; Ghostscript's would turn it into outlines.
  const std::string added = cups.Command("lpadmin -h " + cups.Socket() + " -p " + printer +
                                         " -E -v cups-pdf:/ -P " + kCupsPdfPpd +
                                         " -o pdftops-renderer-default=pdftocairo");
  ASSERT_NE(cups.Command("lpstat -h " + cups.Socket() + " -p " + printer).find("enabled"), std::string::npos)
      << added << cups.ErrorLog();

  // The program prints the report (the headless backend keeps the job as print1.pdf).
  Start("answer ok\n");
  Write("wyniki1.rob", "OBLICZENIE NR 12\nNOSNOSC SPOINY: SIGMA[MPa]=187.5 < fd=215.0\n");
  PrintResultsFile(ReportFile);
  ASSERT_TRUE(fs::exists("print1.pdf"));

  // The desktop backend's submission sends that job to the test's scheduler.
  setenv("CUPS_SERVER", cups.Socket().c_str(), 1);
  const std::string title = "vel-mira-test-" + std::to_string(getpid());
  std::string error;
  plat::sdl::PrintDestination destination{printer, "", false};
  ASSERT_TRUE(plat::sdl::PrintPdfFile(dir_ + "/print1.pdf", title, destination, &error)) << error;

  // Once the job is done, cups-pdf has written it into the PDF folder of the job's owner,
  // the file named by the title.
  bool done = false;
  for (int i = 0; i < 300 && !done; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    done = cups.Command("lpstat -h " + cups.Socket() + " -o " + printer).empty();
  }
  ASSERT_TRUE(done) << cups.ErrorLog();
  const fs::path out = fs::path(getpwuid(geteuid())->pw_dir) / "PDF";
  fs::path arrived;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(out, ec))
    if (e.path().filename().string().rfind(title, 0) == 0 && e.path().extension() == ".pdf") arrived = e.path();
  ASSERT_FALSE(arrived.empty()) << cups.ErrorLog();
  const std::string text = Run("pdftotext -layout '" + arrived.string() + "' -");
  fs::remove(arrived);
  unsetenv("CUPS_SERVER");
  EXPECT_NE(text.find("P O Ł Ą C Z E Ń"), std::string::npos) << text;
  EXPECT_NE(text.find("PN-90/B-03200"), std::string::npos) << text;
  EXPECT_NE(text.find("01.01.2026 godz. 12:00:00"), std::string::npos) << text;
  EXPECT_NE(text.find("OBLICZENIE NR 12"), std::string::npos) << text;
  EXPECT_NE(text.find("SIGMA[MPa]=187.5 < fd=215.0"), std::string::npos) << text;
}
