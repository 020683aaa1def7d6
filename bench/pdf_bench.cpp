// A 100-page report as a PDF: the print stream of 100 full pages (66 lines of 80 columns,
// as the report printer encodes them) laid out, written and renamed into place; and the same
// with a bar chart on every page, as the hole summary draws them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/pdf_printer.h"

namespace {

std::string HundredPages() {
  std::string stream;
  for (int page = 1; page <= 100; ++page) {
    stream += "\f";
    for (int line = 1; line <= 66; ++line) {
      if (line > 1) stream += "\n";
      std::string text = "PAGE " + std::to_string(page) + " LINE " + std::to_string(line);
      text.resize(80, '.');
      stream += text + " ";
    }
  }
  return stream + "\f";
}

void BM_HundredPagePdf(benchmark::State& state) {
  const bool charts = state.range(0) != 0;
  const std::string stream = HundredPages();
  const std::string path =
      std::filesystem::temp_directory_path().string() + "/pdf_bench-" + std::to_string(getpid()) + ".pdf";
  platform::Chart chart;
  for (int h = 1; h <= 18; ++h) {
    chart.values.push_back((h % 5) * 0.4 - 0.6);
    chart.labels.push_back(std::to_string(h));
    chart.sublabels.push_back(h % 3 == 0 ? "3" : "4");
  }
  chart.title = "AVERAGE TO PAR BY HOLE";
  chart.lines = 14;
  for (auto _ : state) {
    std::unique_ptr<platform::PrintDevice> device;
    if (!platform::OpenPdfPrinter(path, platform::Paper::kLetter, &device).ok()) {
      state.SkipWithError("cannot open the PDF");
      break;
    }
    // Page by page, as the report printer hands its blocks over.
    size_t at = 0;
    while (at < stream.size()) {
      const size_t next = stream.find('\f', at + 1);
      const size_t end = next == std::string::npos ? stream.size() : next;
      (void)device->Write(std::string_view(stream).substr(at, end - at));
      if (charts) (void)device->Draw(chart);
      at = end;
    }
    if (!device->Close().ok()) state.SkipWithError("cannot close the PDF");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_HundredPagePdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
