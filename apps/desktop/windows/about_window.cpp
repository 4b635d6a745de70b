/*
 * Builds a dialog of six tabs over one read-only text area, each tab loading its own help page
 * file from the game's data through LoadHelpPage. The constructor draws the page frame and each
 * tab's outline and underline as DialogWindow outlines, creates the tab labels from kTabLooks and
 * ends by choosing tab 0. ChooseTab is the only path that changes the page: it recolours every
 * tab, hides the active tab's underline and reloads the text. Tab and Esc reach WindowKey from the
 * window and also from the text area, which is passed to TakeKeysOf.
 */
#include "windows/about_window.h"

#include <QScrollBar>

#include "shell/control_store.h"
#include "widgets/look.h"
#include "play/help_page.h"

namespace orlimond::desktop {
namespace {

const QColor kPageBack{0xD7, 0xE6, 0xF7};
const QColor kPageText{0x0B, 0x32, 0x53};
constexpr int kTabTop = 96;
constexpr QSize kTabSize{112, 25};
constexpr int kTabGap = 13;  // six tabs and five gaps span the page, 32 to 768
// Row of the line drawn under each tab; ChooseTab hides it under the active tab only.
constexpr int kUnderline = 120;

// A tab's shown text, its label's object name and the help page file it loads.
struct TabLook {
  const char* text;
  const char* label;
  const char* file;
};
// The index in this array is the tab number that ChooseTab takes and that Tab steps through.
constexpr std::array<TabLook, AboutWindow::kTabs> kTabLooks{{
    {"Credits", "lblCred", "About.dat"},
    {"For Students", "lblForS", "ForStudents.dat"},
    {"Pro studenty", "lblProS", "ProStudenty.dat"},
    {"How to Play", "lblHowT", "HowToPlay.dat"},
    {"Jak hr\u00e1t", "lblJakH", "JakHrat.dat"},
    {"Dovrane", "lblDovrane", "Dovrane.dat"},
}};
// Example: TabLeft(1) = 32 + 1 * (112 + 13) = 157.
constexpr int TabLeft(int tab) { return 32 + tab * (kTabSize.width() + kTabGap); }
// TabLeft(5) = 657, and 657 + 112 = 769, so the last tab covers x 657 to 768 and ends on the page
// frame's right line.
static_assert(TabLeft(AboutWindow::kTabs - 1) + kTabSize.width() == 769);

// An active tab gets the page text colour on a filled page background; an inactive tab gets no
// fill, with its text in the page background colour.
void SetTabLook(QLabel& tab, bool active) {
  QPalette palette = tab.palette();
  palette.setColor(QPalette::WindowText, active ? kPageText : kPageBack);
  palette.setColor(QPalette::Window, kPageBack);
  tab.setPalette(palette);
  tab.setAutoFillBackground(active);
}

}  // namespace

// On a failed read the page is cleared, so the previous tab's text does not stay under the new
// tab.
bool LoadHelpPage(QTextEdit& page, const std::filesystem::path& root, const std::string& fileName) {
  const auto lines = play::ReadHelpPage(root, fileName, play::FrontEnd::Window);
  if (!lines) {
    page.clear();
    return false;
  }
  const QString content = FromGameText(*lines);
  if (Qt::mightBeRichText(content)) {
    page.setHtml(content);
  } else {
    page.setPlainText(content);
  }
  // Each newly loaded page starts scrolled to its top.
  page.verticalScrollBar()->setValue(0);
  return true;
}

AboutWindow::AboutWindow(QWidget* parent, const ControlStore& store)
    : DialogWindow(parent, QStringLiteral("frmAbout"), kScreenSize), store_(store) {
  SetBackground(GamePicture(store, "screens/about.png"), colour::kBlack);

  // The page frame: down the left, along the bottom and up the right side.
  AddOutline({32, kTabTop, 1, 544 - kTabTop + 1});
  // Width 768 - 32 + 1 = 737 covers x 32 to 768 inclusive, meeting both side lines.
  AddOutline({32, 544, 768 - 32 + 1, 1});
  AddOutline({768, kTabTop, 1, 544 - kTabTop + 1});
  // Fills x 32 to 40 in the page colour, between the frame's left line and the text area, which
  // starts at x 40.
  auto* strip = new QLabel(this);
  strip->setObjectName(QStringLiteral("lblStrip"));
  strip->setGeometry(32, 120, 9, 425);
  strip->setAutoFillBackground(true);
  QPalette stripPalette = strip->palette();
  stripPalette.setColor(QPalette::Window, kPageBack);
  strip->setPalette(stripPalette);

  page_ = NewTextArea(this, QStringLiteral("rtbPage"), {40, 121, 728, 423}, kPageBack);
  page_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  page_->setFont(ArialFont(11));
  // The page is read, not edited: no caret.
  page_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPalette pagePalette = page_->palette();
  pagePalette.setColor(QPalette::Text, kPageText);
  page_->setPalette(pagePalette);
  page_->document()->setDocumentMargin(8);
  page_->setTabChangesFocus(false);
  // Its key presses go through the window's event filter first, so Tab and Esc typed in the page
  // still switch tabs or close.
  TakeKeysOf(page_);

  for (int i = 0; i < kTabs; ++i) {
    const TabLook& look = kTabLooks[static_cast<size_t>(i)];
    const QRect place({TabLeft(i), kTabTop}, kTabSize);
    // One row taller than the tab, so the tab's outline reaches the row where the page starts.
    AddOutline(place.adjusted(0, 0, 0, 1));
    // The index is kept so ChooseTab can hide this underline when the tab becomes active.
    underlines_[static_cast<size_t>(i)] = AddOutline({place.left(), kUnderline, place.width(), 1});
    // The label lies one pixel inside its outline on the left, top and right.
    auto* tab = NewButtonLabel(this, store, QString::fromLatin1(look.label), place.adjusted(1, 1, -1, 0),
                               QString::fromUtf8(look.text), 12, kPageBack);
    tabs_[static_cast<size_t>(i)] = tab;
    // i is captured by value, so each label chooses its own tab.
    connect(tab, &ClickableLabel::clicked, this, [this, i] { ChooseTab(i); });
  }

  auto* close = AddClosingLabel(store, QStringLiteral("lblClose"), {664, 552, 105, 25}, QStringLiteral("Close"), 13.5, kPageBack);
  // The text area covers most of the window and would swallow the moves the window itself needs to
  // turn the close text regular again.
  KeepClosingRegularOver(page_->viewport());
  connect(close, &ClickableLabel::clicked, this, &AboutWindow::closed);
  // A second close target in the top right corner, without text.
  auto* corner = NewClickSpot(this, QStringLiteral("lblCorner"), {776, 0, 25, 25}, store.HandCursor());
  connect(corner, &ClickableLabel::clicked, this, &AboutWindow::closed);

  ChooseTab(0);
  page_->setFocus();
}

// tab is not range-checked: it must be 0 to kTabs - 1, since it indexes both arrays and kTabLooks.
void AboutWindow::ChooseTab(int tab) {
  activeTab_ = tab;
  for (int i = 0; i < kTabs; ++i) {
    SetTabLook(*tabs_[static_cast<size_t>(i)], i == tab);
    outline(underlines_[static_cast<size_t>(i)]).shown = i != tab;
  }
  // The result is ignored: a missing file just leaves an empty page.
  LoadHelpPage(*page_, store_.root(), kTabLooks[static_cast<size_t>(tab)].file);
  // Repaints so the changed underline outlines are drawn.
  update();
}

bool AboutWindow::WindowKey(int key) {
  if (key == Qt::Key_Tab) {
    // Wraps around: from tab 5, (5 + 1) % 6 = 0.
    ChooseTab((activeTab_ + 1) % kTabs);
    return true;
  }
  if (key == Qt::Key_Escape) {
    emit closed();
    return true;
  }
  // Any other key is not handled here, and DialogWindow passes it on to Screen.
  return false;
}


}  // namespace orlimond::desktop
