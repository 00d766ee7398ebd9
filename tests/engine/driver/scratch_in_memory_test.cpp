// Scratch files kept in memory: the same report, plot data and run notes as
// with scratch files on disk, and no file left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver/run_analysis.h"
#include "model/scratch_place.h"
#include "support/run_fixture.h"

namespace keldor::engine {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::RecordingConsole;
using testing_support::TempDir;

// Runs each .kd4d example twice, once with scratch files in a temp directory and once with them in
// memory, then compares the three outputs and the console lines.
TEST(ScratchInMemory, EveryExampleWritesTheSameBytesAsWithScratchFiles) {
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(KELDOR_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".kd4d") continue;
    TempDir on_disk, in_memory;
    RunPaths disk{entry.path(), on_disk / "w.kd4o", on_disk / "w.kd4p", on_disk / "w.kd4r", on_disk.path()};
    // The scratch directory given here lies outside in_memory, so the file count below can only
    // see the three outputs.
    RunPaths memory{entry.path(), in_memory / "w.kd4o", in_memory / "w.kd4p", in_memory / "w.kd4r", "/nonexistent"};
    memory.scratch_in_memory = true;
    RecordingConsole disk_console, memory_console;
    run_analysis(disk, disk_console);
    run_analysis(memory, memory_console);
    for (const char* name : {"w.kd4o", "w.kd4p", "w.kd4r"}) {
      EXPECT_EQ(read_file(on_disk / name), read_file(in_memory / name)) << entry.path() << " " << name;
    }
    EXPECT_EQ(disk_console.lines, memory_console.lines) << entry.path();
    // Only the three outputs: no scratch file in memory mode.
    EXPECT_EQ(std::distance(fs::directory_iterator(in_memory.path()), {}), 3) << entry.path();
    ++compared;
  }
  // Requires at least ten compared examples, so an empty or wrong examples directory cannot pass
  // by comparing nothing.
  EXPECT_GE(compared, 10);
}

// Opening a name never created gives a failed stream, and each create replaces the earlier text,
// so a read sees only the latest write.
TEST(ScratchInMemory, AFileIsReadAsLastWrittenAndAMissingOneFails) {
  const ScratchPlace place = ScratchPlace::in_memory();
  EXPECT_FALSE(*place.open("SOILDATA"));
  for (const char* text : {"first text\n", "second\n"}) {
    *place.create("SOILDATA") << text;
    std::string line;
    std::getline(*place.open("SOILDATA"), line);
    EXPECT_EQ(line + "\n", text);
  }
  *place.create("debug.dat");
  EXPECT_TRUE(*place.open("debug.dat"));
  // In memory, path_of returns the bare name with no directory in front.
  EXPECT_EQ(place.path_of("SOILDATA"), "SOILDATA");
}

}  // namespace
}  // namespace keldor::engine
