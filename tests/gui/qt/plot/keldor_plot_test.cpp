// keldor-plot as a whole program: every example analysed by keldor-run and
// drawn in every picture format; clear failures; bad plot data drawn as far
// as it goes. The pictures stay in the build tree to be looked at.
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test has its own folder: ctest runs them side by side.
fs::path TestFolder() {
  return fs::path(KELDOR_PLOT_PICTURES_DIR) / testing::UnitTest::GetInstance()->current_test_info()->name();
}

struct TRun {
  int status = -1;
  std::string errors;
};

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// keldor-plot with these arguments; its standard error is kept.
TRun Plot(const std::string& arguments) {
  fs::create_directories(TestFolder());
  const fs::path errors = TestFolder() / "stderr.txt";
  const std::string command = std::string(KELDOR_PLOT_PROGRAM) + " " + arguments + " 2>" + Quoted(errors.string());
  TRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.errors = ReadAll(errors);
  return run;
}

// The plot data of an example, analysed once into the build tree.
fs::path PlotDataOf(const std::string& example) {
  const fs::path out = TestFolder() / "runs";
  const fs::path plot_data = out / (fs::path(example).stem().string() + ".kd4p");
  if (fs::exists(plot_data)) return plot_data;
  fs::create_directories(out);
  const fs::path data = out / fs::path(example).filename();
  fs::copy_file(fs::path(KELDOR_EXAMPLES_DIR) / example, data, fs::copy_options::overwrite_existing);
  const std::string command = std::string(KELDOR_RUN_PROGRAM) + " " + Quoted(data.string()) + " --out-dir " +
                              Quoted(out.string()) + " >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return plot_data;
}

// PNG: signature, then the IHDR width and height (big-endian).
void ExpectPng(const fs::path& file, int width, int height) {
  const std::string bytes = ReadAll(file);
  ASSERT_GE(bytes.size(), 24u) << file;
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << file;
  auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  EXPECT_EQ(word(16), width) << file;
  EXPECT_EQ(word(20), height) << file;
}

void ExpectPicture(const fs::path& file) {
  const std::string bytes = ReadAll(file);
  ASSERT_FALSE(bytes.empty()) << file;
  const std::string type = file.extension().string();
  if (type == ".pdf") {
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-") << file;
    EXPECT_NE(bytes.find("%%EOF", bytes.size() > 64 ? bytes.size() - 64 : 0), std::string::npos) << file;
  } else if (type == ".svg") {
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    bool svg_root = false;
    while (!xml.atEnd()) {
      if (xml.readNext() == QXmlStreamReader::StartElement && !svg_root) svg_root = xml.name() == QLatin1String("svg");
    }
    EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
    EXPECT_TRUE(svg_root) << file;
  } else {
    EXPECT_FALSE(QImage(QString::fromStdString(file.string())).isNull()) << file;
  }
}

const char* const kGraphs[] = {"deflection", "moment", "shear", "reaction", "py", "pressure", "combined", "dms"};

// Every example in every format, the graphs taken in turn; the p-y and
// pressure graphs may have no data in an example without them.
TEST(KeldorPlot, EveryExampleInEveryFormat) {
  int turn = 0;
  for (const auto& entry : fs::directory_iterator(KELDOR_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".kd4d") continue;
    const fs::path data = PlotDataOf(entry.path().filename().string());
    for (const char* format : {"png", "svg", "pdf"}) {
      const std::string graph = kGraphs[turn++ % 8];
      const fs::path out = TestFolder() / "formats" / (data.stem().string() + "_" + graph + "." + format);
      fs::create_directories(out.parent_path());
      const TRun run = Plot(Quoted(data.string()) + " --graph " + graph + " --out " + Quoted(out.string()));
      if (run.status == 1 && run.errors.find("holds no data") != std::string::npos &&
          (graph == "py" || graph == "pressure" || graph == "combined")) {
        continue;
      }
      ASSERT_EQ(run.status, 0) << out << ": " << run.errors;
      ExpectPicture(out);
      // 150 pixels per inch on 6 x 4 in, the three panels of dms on 9 x 6 in.
      if (std::string(format) == "png") ExpectPng(out, graph == "dms" ? 1350 : 900, graph == "dms" ? 900 : 600);
    }
  }
}

// Every graph of two examples (SI layered sand, English short and long term)
// as PNG pictures, to be looked at.
TEST(KeldorPlot, EveryGraphOfTwoExamples) {
  for (const char* example : {"cantilever_layered_sand_si.kd4d", "short_long_term_english.kd4d"}) {
    const fs::path data = PlotDataOf(example);
    for (const char* graph : kGraphs) {
      const fs::path out = TestFolder() / "graphs" / (data.stem().string() + "_" + graph + ".png");
      fs::create_directories(out.parent_path());
      const TRun run = Plot(Quoted(data.string()) + " --graph " + graph + " --out " + Quoted(out.string()));
      ASSERT_EQ(run.status, 0) << out << ": " << run.errors;
      ExpectPicture(out);
    }
  }
  const fs::path bmp = TestFolder() / "graphs" / "block2.bmp";
  const TRun run = Plot(Quoted(PlotDataOf("short_long_term_english.kd4d").string()) +
                        " --graph dms --block 2 --size 6x4 --dpi 72 --out " + Quoted(bmp.string()));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(QImage(QString::fromStdString(bmp.string())).size(), QSize(432, 288));  // 6 x 72, 4 x 72
}

struct TFailure {
  std::string arguments;
  int status;
  const char* message;
};

TEST(KeldorPlot, FailuresSayWhat) {
  const std::string data = Quoted(PlotDataOf("cantilever_sand_si.kd4d").string());
  const std::string out = " --out " + Quoted((TestFolder() / "failed.png").string());
  std::ofstream(TestFolder() / "no_py.kd4p") << "0\n2 0\n1 2 2\n0 0 0 0 0\n1 0.1 2 3 4\n";
  const TFailure failures[] = {
      {"--graph dms" + out, 2, "no plot-data file given"},
      {data + " --grpah deflection" + out, 2, "unknown option '--grpah'"},
      {data + " --graph wobble" + out, 2, "unknown graph 'wobble'"},
      {data + " --graph deflection --dpi 0" + out, 2, "--dpi needs a whole number"},
      {data + " --graph deflection --size 6by4" + out, 2, "--size needs WIDTHxHEIGHT"},
      {data + " --graph dms --out " + Quoted((TestFolder() / "x.jpeg").string()), 2, "unknown picture type"},
      {data + " --graph py --block 1" + out, 1, "--block does not apply to the py graph"},
      {data + " --graph moment --block 3" + out, 1, "--block 3 is beyond the 1 block(s)"},
      {Quoted((TestFolder() / "no_such.kd4p").string()) + " --graph dms" + out, 1, "no such file"},
      {data + " --graph dms --data " + Quoted((TestFolder() / "no_such.kd4d").string()) + out, 1,
       "cannot read the data file"},
      {Quoted((TestFolder() / "no_py.kd4p").string()) + " --graph py" + out, 1, "holds no data for the py graph"},
  };
  for (const TFailure& f : failures) {
    const TRun run = Plot(f.arguments);
    EXPECT_EQ(run.status, f.status) << f.arguments;
    EXPECT_NE(run.errors.find(f.message), std::string::npos) << f.arguments << ": " << run.errors;
  }
}

// One block: pressure section, units flag and p-y curves as given, one case
// of the node rows given.
std::string Block(const std::string& py, const std::string& nodes, int node_count) {
  return "2\n0 1 1 0\n1 2 2 0\n2 " + py + "1 " + std::to_string(node_count) + " 2\n" + nodes;
}

struct TBadData {
  const char* name;
  std::string text;
  const char* graph;
  int status;
  const char* note;  // what keldor-plot says it could not draw or read; empty for nothing
};

// Bad plot data is drawn as far as it goes: a missing section ends the
// reading (what was read before is drawn, a graph with nothing read is
// refused with the reason); NaN and infinite values (a run that did not
// close) are read, said, and left out of the picture.
TEST(KeldorPlot, BadPlotDataIsDrawnAsFarAsItGoes) {
  std::string many_curves = "400\n";
  for (int c = 0; c < 400; ++c) many_curves += std::to_string(c) + " 2\n0 0\n0.01 " + std::to_string(c + 1) + "\n";
  const std::string three_nodes = "0 0.01 0 0 0\n1 0.005 2 1 0\n2 0 0 0 0\n";
  const std::string not_finite = Block("0\n", "0 nan 1 inf 0\n1 0.005 -inf 1 0\n2 0 0 0 0\n", 3);
  const TBadData cases[] = {
      {"missing_sections", "2\n0 1 1 0\n1 2 2 0\n", "pressure", 0, "could not be read in full"},
      {"missing_sections", "2\n0 1 1 0\n1 2 2 0\n", "deflection", 1, "holds no data for the deflection graph"},
      {"single_point", Block("0\n", "0 0.01 1 2 3\n", 1), "deflection", 0, "single point"},
      {"all_zero", Block("0\n", "0 0 0 0 0\n1 0 0 0 0\n", 2), "dms", 0, ""},
      {"not_finite", not_finite, "pressure", 0, "3 values of the plot data are not a number (NaN or infinite)"},
      {"not_finite", not_finite, "dms", 0, "3 values of the plot data are not a number (NaN or infinite)"},
      {"many_curves", Block(many_curves, three_nodes, 3), "py", 0, "the first 20 are drawn"},
  };
  for (const TBadData& c : cases) {
    const fs::path data = TestFolder() / "bad" / (std::string(c.name) + ".kd4p");
    fs::create_directories(data.parent_path());
    std::ofstream(data) << c.text;
    const fs::path out = TestFolder() / "bad" / (std::string(c.name) + "_" + c.graph + ".png");
    const TRun run = Plot(Quoted(data.string()) + " --graph " + c.graph + " --out " + Quoted(out.string()));
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.errors;
    if (c.status == 0) ExpectPicture(out);
    if (*c.note) {
      EXPECT_NE(run.errors.find(c.note), std::string::npos) << c.name << ": " << run.errors;
    }
  }
}

}  // namespace
