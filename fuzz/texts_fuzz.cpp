// The text table as a translator's spreadsheet might save it.
#include "fuzz/fuzz_input.h"
#include "shell/csv_reader.h"
#include "shell/texts.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  forno_fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Texts::Texts texts = Texts::Texts::Build(Texts::CSVReader::Read(forno_fuzz::Text(data, size), "fuzz.csv"));
  for (int language = 0; language < static_cast<int>(Texts::LanguageCode::Count); ++language)
    (void)texts.GetText(static_cast<Texts::LanguageCode>(language), "day");
  return 0;
}
