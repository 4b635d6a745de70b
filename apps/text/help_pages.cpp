/*
 * Holds the terminal front end's fixed how-to texts and its table of help pages, and recognises
 * the typed lines that ask for them. FrontRequestOf lowers the typed line and strips trailing
 * blanks, periods and question marks and leading blanks. It then compares the result with each
 * entry of kRequests after converting that entry from UTF-8 to the code page. ReadHelpPage reads a
 * page through play::ReadHelpPage and converts it to UTF-8.
 */
#include "help_pages.h"

#include <array>
#include <utility>

#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::apps {
namespace {

// Plain lines with "- " items, as the header's HowToPlay promises; the front end wraps them.
constexpr std::string_view kHowToPlay =
    "HOW TO PLAY\n"
    "You are secret agent Ed. Tell him what to do in short English commands and press Enter, "
    "for example GO NORTH (or just N), EXAMINE THE LETTER (or X LETTER), TAKE THE NEWSPAPER, TALK TO TOM, "
    "INVENTORY (or I).\n"
    "When you come to a place, it is described. LOOK (or Enter alone) describes it again.\n"
    "\n"
    "Commands that help:\n"
    "- HELP gives a hint when you are stuck.\n"
    "- MAP lists the places you know and the ways between them.\n"
    "- DICTIONARY looks up English words, or Czech ones after CZ.\n"
    "- SAVE and LOAD keep your game in one of four places.\n"
    "- SCORE shows your score (out of 100).\n"
    "- QUIT ends the game; Ctrl-D asks the same.\n"
    "- HOW TO PLAY shows this page again; ABOUT shows the game's help pages.\n"
    "- ?WORD looks a word up at once (?lamp); /say reads the place or the last reply aloud.\n"
    "- /undo takes your last turn back.\n"
    "- /review goes through the words you looked up; /progress shows how many you know.\n"
    "Up and Down bring back your earlier commands.\n"
    "Česky: napište JAK HRÁT.";

constexpr std::string_view kJakHrat =
    "JAK HRÁT\n"
    "Jste tajný agent Ed. Krátkými anglickými příkazy mu řekněte, co má dělat, a stiskněte Enter, "
    "například GO NORTH (nebo jen N), EXAMINE THE LETTER (nebo X LETTER), TAKE THE NEWSPAPER, TALK TO TOM, "
    "INVENTORY (nebo I).\n"
    "Když přijdete na nové místo, hra ho popíše. LOOK (nebo samotný Enter) ho popíše znovu.\n"
    "\n"
    "Příkazy, které pomohou:\n"
    "- HELP dá nápovědu, když nevíte kudy kam.\n"
    "- MAP vypíše místa, která znáte, a cesty mezi nimi.\n"
    "- DICTIONARY otevře slovník: anglické slovo, nebo CZ a české slovo.\n"
    "- SAVE a LOAD uloží a nahrají hru (čtyři místa pro uložené hry).\n"
    "- SCORE ukáže vaše skóre (ze 100).\n"
    "- QUIT ukončí hru; Ctrl-D se zeptá na totéž.\n"
    "- JAK HRÁT ukáže tuto stránku znovu; ABOUT ukáže stránky nápovědy hry (i česky).\n"
    "- ?SLOVO hned vyhledá slovo ve slovníku (?lamp); /say přečte nahlas místo nebo poslední odpověď.\n"
    "- /undo vezme zpět váš poslední tah.\n"
    "- /review projde slovíčka, která jste hledali; /progress ukáže, kolik jich umíte.\n"
    "Šipky nahoru a dolů vrátí dřívější příkazy.";

constexpr std::string_view kShortReminder =
    "HELP gives a hint, MAP lists the places you know, DICTIONARY looks words up, SAVE, LOAD and QUIT do what "
    "they say. ?WORD looks a word up, /say reads aloud, /undo takes a turn back. HOW TO PLAY shows how to play "
    "(česky: JAK HRÁT).";

// Typed lines compared without letter case, in UTF-8.
constexpr std::array<std::pair<std::string_view, FrontRequest>, 9> kRequests{{
    {"how to play", FrontRequest::HowTo},
    {"how to", FrontRequest::HowTo},
    {"howto", FrontRequest::HowTo},
    {"jak hrát", FrontRequest::HowToCzech},
    {"jak hrat", FrontRequest::HowToCzech},
    {"návod", FrontRequest::HowToCzech},
    {"navod", FrontRequest::HowToCzech},
    {"about", FrontRequest::HelpPages},
    {"help pages", FrontRequest::HelpPages},
}};

}  // namespace

// Both texts are views of constants that live as long as the program.
std::string_view HowToPlay(bool czech) { return czech ? kJakHrat : kHowToPlay; }

std::string_view ShortReminder() { return kShortReminder; }

const std::vector<HelpPage>& HelpPages() {
  // Built once on the first call; the returned reference stays valid for the rest of the run.
  static const std::vector<HelpPage> pages{
      {"How to Play", "HowToPlay.dat"}, {"Jak hrát", "JakHrat.dat"},
      {"For Students", "ForStudents.dat"}, {"Pro studenty", "ProStudenty.dat"},
      {"Credits", "About.dat"},           {"Dovrane", "Dovrane.dat"},
  };
  return pages;
}

std::optional<std::string> ReadHelpPage(const std::filesystem::path& root, const HelpPage& page, play::FrontEnd frontEnd) {
  const auto content = play::ReadHelpPage(root, page.file, frontEnd);
  // An unreadable file gives nothing; the content read is converted from the code page to UTF-8.
  if (!content) return std::nullopt;
  return text::ToUtf8(*content);
}

FrontRequest FrontRequestOf(std::string_view typed) {
  // "  How to play? " becomes "how to play" after lowering, stripping its trailing marks and then
  // its leading blanks.
  std::string words = text::ToLower(typed);
  while (!words.empty() && (words.back() == ' ' || words.back() == '.' || words.back() == '?')) words.pop_back();
  const size_t start = words.find_first_not_of(' ');
  // A line of blanks and marks alone asks for nothing.
  if (start == std::string::npos) return FrontRequest::None;
  words.erase(0, start);
  for (const auto& [request, answer] : kRequests) {
    // The table is UTF-8 but the typed line is code page, so each entry is converted before
    // comparing. Only the whole line matches: "how to play now" gives None.
    if (words == text::FromUtf8(request)) return answer;
  }
  return FrontRequest::None;
}

}  // namespace orlimond::apps
