#include <gtest/gtest.h>

#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/window_output.h"

namespace {

TEST(WindowOutput, TexturesOnlyWhereTheSystemsOpenGlHasAGpu) {
  using host::WindowOutput;
  struct Case {
    const char* renderDriver;
    const char* alwaysSoftware;
    bool renderNode;
    WindowOutput expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, true, WindowOutput::Textures},
      {nullptr, nullptr, false, WindowOutput::Surface},  // Mesa would rasterise in software
      {"", "", true, WindowOutput::Textures},            // set but empty counts as unset
      {nullptr, "1", true, WindowOutput::Surface},
      {nullptr, "TRUE", true, WindowOutput::Surface},
      {nullptr, "y", true, WindowOutput::Surface},
      {nullptr, "0", true, WindowOutput::Textures},
      {nullptr, "false", false, WindowOutput::Surface},
      {"software", nullptr, true, WindowOutput::Surface},  // asked for, GPU or not
      {"Software", nullptr, true, WindowOutput::Surface},
      {"opengl", nullptr, false, WindowOutput::Textures},  // a driver asked for by name
      {"opengles2", "1", false, WindowOutput::Textures},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::ChooseWindowOutput(c.renderDriver, c.alwaysSoftware, c.renderNode), c.expected)
        << (c.renderDriver ? c.renderDriver : "(unset)") << " " << (c.alwaysSoftware ? c.alwaysSoftware : "(unset)")
        << " " << c.renderNode;
  }
}

TEST(WindowOutput, ARenderNodeCountsWhenItOpensForWriting) {
  const std::string dir = ::testing::TempDir() + "tallymora_nodes_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  const std::string node = dir + "/renderD128";
  std::ofstream(node) << "";
  EXPECT_FALSE(host::AnyOpensReadWrite({}));
  EXPECT_FALSE(host::AnyOpensReadWrite({dir + "/renderD129"}));
  EXPECT_TRUE(host::AnyOpensReadWrite({dir + "/renderD129", node}));
  std::filesystem::remove_all(dir);
  const std::vector<std::string> nodes = host::RenderNodes();
  EXPECT_TRUE(std::is_sorted(nodes.begin(), nodes.end()));
  for (const std::string& n : nodes) EXPECT_EQ(n.rfind("/dev/dri/renderD", 0), 0u) << n;
}

// An X server of its own for a test: Xvfb, which picks a free display number.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      const std::string fd = std::to_string(fds[1]);
      const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  /// The DISPLAY value, empty when the server did not start.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

struct Png {
  explicit Png(const std::string& file) : surface(cairo_image_surface_create_from_png(file.c_str())) {}
  ~Png() { cairo_surface_destroy(surface); }
  bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface); }
  int height() const { return cairo_image_surface_get_height(surface); }
  // The largest difference of a colour channel between two images of one size.
  int Worst(const Png& other) const {
    int worst = 0;
    const int stride = cairo_image_surface_get_stride(surface),
              otherStride = cairo_image_surface_get_stride(other.surface);
    const unsigned char* a = cairo_image_surface_get_data(surface);
    const unsigned char* b = cairo_image_surface_get_data(other.surface);
    for (int y = 0; y < height(); ++y) {
      for (int x = 0; x < width(); ++x) {
        for (int k = 0; k < 3; ++k)
          worst = std::max(worst, std::abs(a[y * stride + x * 4 + k] - b[y * otherStride + x * 4 + k]));
      }
    }
    return worst;
  }
  // The share of pixels that are not black.
  double Lit() const {
    long lit = 0;
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* a = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height(); ++y) {
      for (int x = 0; x < width(); ++x)
        lit += (a[y * stride + x * 4] | a[y * stride + x * 4 + 1] | a[y * stride + x * 4 + 2]) != 0;
    }
    return static_cast<double>(lit) / (static_cast<double>(width()) * height());
  }
  cairo_surface_t* surface;
};

bool HaveXvfb() { return std::system("command -v Xvfb > /dev/null 2>&1") == 0; }

// What a sanitised build's window needs beside the driver: Mesa's software OpenGL
// compiles its shaders with LLVM, whose frame registration deadlocks under the full
// unwinder the leak checks use (the unwinder allocates while it holds its own lock), and
// Mesa keeps memory to the end. Those runs unwind fast and leave leaks to the other run.
std::string SanitizerOptions(const std::string& driver) {
#if defined(__SANITIZE_ADDRESS__)
  if (driver != "software") return " ASAN_OPTIONS=fast_unwind_on_malloc=1:detect_leaks=0";
#endif
  (void)driver;
  return "";
}

// The window's first frame at rest (the banner loaded) through one output, as a PNG; a
// window that does not close within a minute fails the run rather than hanging it.
std::string WindowFrame(const std::string& display, const std::string& driver, const std::string& window,
                        const std::string& file) {
  const std::string cmd = "env DISPLAY=" + display + " SDL_RENDER_DRIVER=" + driver + SanitizerOptions(driver) +
                          " TALLYMORA_WINDOW_SHOT=" + file + " timeout 60 " + TALLYMORA_BINARY + " --window " + window +
                          " --seed 7 --ad-load-seconds 0.2";
  return std::system(cmd.c_str()) == 0 ? file : std::string();
}

// Both outputs put on the display what the headless driver's screenshot shows: the
// composite of the cached layers, the banner's cut-out layer in its place, and the
// letterbox around the screen when the window's shape is not the screen's.
TEST(WindowOutput, BothOutputsShowTheFrameTheScreenshotShows) {
  if (!HaveXvfb()) GTEST_SKIP() << "no Xvfb to open a window on";
  VirtualDisplay x(1200, 2000);
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  const std::string dir = ::testing::TempDir() + "tallymora_outputs_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);

  const std::string headless = dir + "/headless.png";
  const std::string script = dir + "/shot.txt";
  std::ofstream(script) << "wait 1\nscreenshot " << headless << "\nquit\n";
  ASSERT_EQ(std::system((std::string(TALLYMORA_BINARY) + " --headless --seed 7 --ad-load-seconds 0.2 --script " +
                         script + " > /dev/null")
                            .c_str()),
            0);
  const Png expected(headless);
  ASSERT_TRUE(expected.ok());

  for (const std::string driver : {"software", "opengl"}) {
    SCOPED_TRACE(driver);
    const Png shown(WindowFrame(x.display(), driver, "1080x1920", dir + "/" + driver + ".png"));
    ASSERT_TRUE(shown.ok());
    ASSERT_EQ(shown.width(), 1080);
    ASSERT_EQ(shown.height(), 1920);
    // Compositing a layer rounds differently from drawing on the background by a step.
    EXPECT_LE(shown.Worst(expected), 2);
  }

  // Letterboxed: the screen at 600/1080 of its size, with black above and below.
  const Png surface(WindowFrame(x.display(), "software", "600x1200", dir + "/surface-box.png"));
  const Png textures(WindowFrame(x.display(), "opengl", "600x1200", dir + "/textures-box.png"));
  ASSERT_TRUE(surface.ok());
  ASSERT_TRUE(textures.ok());
  ASSERT_EQ(surface.width(), textures.width());
  ASSERT_EQ(surface.height(), textures.height());
  EXPECT_LE(surface.Worst(textures), 2);
  EXPECT_NEAR(surface.Lit(), 1920.0 * 600 / 1080 / 1200, 0.01) << "the screen's share of the window";
  std::filesystem::remove_all(dir);
}

// A signal closes the window at once, with status 0, also while it sleeps with nothing to
// draw: SDL's wait would otherwise go on until the display server sends an event.
TEST(Window, ASignalClosesTheIdleWindow) {
  if (!HaveXvfb()) GTEST_SKIP() << "no Xvfb to open a window on";
  VirtualDisplay x(1200, 2000);
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  const std::string dir = ::testing::TempDir() + "tallymora_signals_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  for (const int signal : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("DISPLAY", x.display().c_str(), 1);
      setenv("SDL_RENDER_DRIVER", "software", 1);
      execl(TALLYMORA_BINARY, TALLYMORA_BINARY, "--window", "540x960", "--ad-load-seconds", "0.2",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    // Idle: started, and no processor time used for a second and a half.
    auto cpu = [pid] {
      std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
      std::string stat((std::istreambuf_iterator<char>(in)), {});
      std::istringstream fields(stat.substr(stat.rfind(')') + 2));
      std::string field;
      long ticks = 0;
      for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) ticks += std::stol(field);  // utime and stime
      }
      return ticks;
    };
    long seen = -1;
    int still = 0;
    for (int tick = 0; tick < 600 && still < 15; ++tick) {
      usleep(100 * 1000);
      const long now = cpu();
      still = now > 0 && now == seen ? still + 1 : 0;
      seen = now;
    }
    ASSERT_EQ(still, 15) << "the window never came to rest";
    kill(pid, signal);
    int status = -1;
    for (int tick = 0; tick < 100 && waitpid(pid, &status, WNOHANG) == 0; ++tick) usleep(100 * 1000);
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      ADD_FAILURE() << "the window was still open ten seconds after the signal";
      continue;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
