// morvane-cli.exe: an application that embeds Morvane. Each flag just fills a field of a record.
#include <algorithm>
#include <exception>
#include <map>

#include "commands.h"
#include "console.h"

namespace cli {
namespace {

// Run prints this as it stands, so line breaks and columns here are those that the user sees.
constexpr wchar_t kHelp[] =
    LR"(usage: morvane-cli demo
       morvane-cli probe FILE [--thumbnail OUT.bmp]
       morvane-cli convert IN... -o OUT [OUTPUT FLAGS] [CLIP FLAGS] [--segment SECONDS]
       morvane-cli slideshow PATTERN --count N -o OUT [OUTPUT FLAGS]
       morvane-cli play IN... [CLIP FLAGS] [--music FILE]

demo       makes sample clips in ./morvane-demo and converts them
probe      describes a file; the thumbnail is its picture at 3 s
convert    joins the inputs; --segment splits OUT.mp4 into OUT_0.mp4, OUT_1.mp4, ...
slideshow  shows pictures such as photo%03d.jpg, numbered from 0 or 1, for 3 s each, round and
           round for at least 30 s, or for as long as the music lasts
play       shows the source, whose crop and watermark can be dragged, beside the result; Space
           pauses, Left and Right seek, S saves snapshot-N.bmp and Esc quits

Output flags
  -o OUT            the extension picks the format; .mp4, .mov and .mkv get H.264 and AAC
  --size WxH        default: that of the first picture after its edits, rounded down to even
  --fps N[/D]       default: 30
  --music FILE      replaces the sound, and repeats if it is too short

Clip flags, which apply to every input
  --trim FROM,TO    in seconds
  --crop X,Y,W,H    in pixels
  --rotate DEG      counter-clockwise
  --logo FILE       a picture in the bottom right corner, or
  --text TEXT       a text there
  --fade SECONDS    fades picture and sound in and out

Ctrl-C stops a conversion and leaves a playable file.
)";

// A command is found by its first word and gets the remaining ones as Arguments. A new command
// needs an entry here and its lines in kHelp.
const std::map<std::wstring, void (*)(Arguments&)> kCommands = {
    {L"convert", Convert}, {L"demo", Demo},           {L"play", Play},
    {L"probe", Probe},     {L"slideshow", Slideshow},
};

bool AsksForHelp(const std::wstring& word) { return word == L"--help" || word == L"-h"; }

// Looks for a help flag among all the words before it looks up the command, so "convert --help"
// prints the help and takes no other argument into account. The lines after each RefuseUsage count
// on its not returning: words.front() needs a word, and command->second needs an entry.
void Run(const std::vector<std::wstring>& words) {
  if (words.empty()) RefuseUsage(L"a command is missing");
  if (std::ranges::any_of(words, AsksForHelp)) return Print(kHelp);
  const auto command = kCommands.find(words.front());
  if (command == kCommands.end()) RefuseUsage(L"there is no command " + words.front());
  Arguments arguments({words.begin() + 1, words.end()});
  // Commands return nothing; they signal failure by throwing, and wmain turns that into an exit
  // code.
  command->second(arguments);
}

// The exit code travels in the Failure: 1 unless the thrower chose another, such as 130 after an
// interruption.
int Report(const Failure& failure) {
  PrintError(L"morvane-cli: " + failure.message + L"\n");
  return failure.exitCode;
}

}  // namespace
}  // namespace cli

int wmain(int count, wchar_t** words) {
  try {
    // The first word is the program's own name, so a count of 3 leaves two words for Run.
    cli::Run({words + 1, words + count});
    return 0;
  } catch (const cli::Failure& failure) {
    // Failure does not derive from std::exception, so it needs a handler of its own.
    return cli::Report(failure);
  } catch (const std::exception& error) {
    const std::string_view text = error.what();
    // Widens the text character by character and leaves the exit code at its default, kFailed.
    return cli::Report({{text.begin(), text.end()}});
  }
}
