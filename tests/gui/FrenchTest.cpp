// The wizard in French: every text of every page comes from the French catalogue (read here
// from po/fr.po itself, not typed again), the toolkit's stock words are French too, nothing is
// clipped or outside the window, the report speaks French, and a save writes the bytes an
// English run writes, remembering the country and carrier by their English labels.
//
// The language is the one chosen by hand (the settings store's "language"), so these run on
// any system; tests/CMakeLists.txt also runs them under LANG=fr_CA.UTF-8 at 100% and 200%,
// where the system's own French needs no choice.
#include "CardTesting.h"  // first: it chooses the dialog hook that wx/testing.h uses
#include "PassingRecord.h"
#include "ScreenGrab.h"
#include "TransferFixture.h"

#include "base/SettingsStore.h"
#include "resources/Pictures.h"
#include "wizard/LanguageChoice.h"
#include "wizard/MailSettingsHelp.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/stockitem.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace
{
// ---- The catalogue, as the translator wrote it -----------------------------------------

std::string Unescape(const std::string& quoted)
{
    std::string out;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\' || i + 1 == quoted.size()) {
            out += quoted[i];
            continue;
        }
        const char c = quoted[++i];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
    return out;
}

// msgid -> msgstr of every entry (a plural entry by its singular, with its first form).
std::map<std::string, std::string> ReadCatalogue(const std::string& path)
{
    std::map<std::string, std::string> entries;
    std::ifstream in(path);
    std::string line, id, str, *field = nullptr;
    auto flush = [&] {
        if (!id.empty())
            entries[id] = str;
        id.clear();
        str.clear();
        field = nullptr;
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t quote = line.find('"');
        if (line.rfind("msgid ", 0) == 0) {
            flush();
            field = &id;
        } else if (line.rfind("msgid_plural", 0) == 0 || line.rfind("msgstr[1]", 0) == 0) {
            field = nullptr;
            continue;
        } else if (line.rfind("msgstr", 0) == 0) {
            field = &str;
        } else if (line.empty() || line[0] != '"') {
            continue;
        }
        if (field && quote != std::string::npos)
            *field += Unescape(line.substr(quote + 1, line.rfind('"') - quote - 1));
    }
    flush();
    return entries;
}

std::set<std::string> ReadKeptTexts(const std::string& path)
{
    std::set<std::string> kept;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line.rfind("file: ", 0) != 0)
            kept.insert(line);
    return kept;
}

// White space as wrapping leaves it: any run of spaces and line breaks is one space.
std::string Collapsed(const std::string& text)
{
    static const std::regex run("[ \\t\\r\\n]+");
    std::string s = std::regex_replace(text, run, " ");
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string WithoutMnemonic(std::string text)
{
    if (const auto at = text.find('&'); at != std::string::npos && at + 1 < text.size() && text[at + 1] != ' ')
        text.erase(at, 1);
    return text;
}

// A French text as a pattern: its %s stand for any value; one that ends in a space (a
// caption before its value) may be followed by one.
std::regex Pattern(const std::string& french)
{
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    std::string p = std::regex_replace(Collapsed(french), special, R"(\$&)");
    for (std::size_t at; (at = p.find("%s")) != std::string::npos;)
        p.replace(at, 2, ".+");
    if (!french.empty() && french.back() == ' ')
        p += " ?.*";
    return std::regex(p);
}

class FrenchCatalogue
{
public:
    FrenchCatalogue()
        : entries_(ReadCatalogue(LP2CEL_TEST_PO_DIR "/fr.po")),
          kept_(ReadKeptTexts(LP2CEL_TEST_PO_DIR "/not-translated"))
    {
        for (const auto& [english, french] : entries_) {
            if (english.empty() || french.empty())
                continue;
            patterns_.emplace_back(Pattern(french), french);
            patterns_.emplace_back(Pattern(WithoutMnemonic(french)), french);
            if (french != english)
                english_.insert(Collapsed(WithoutMnemonic(english)));
        }
    }

    std::size_t size() const { return entries_.size(); }
    std::string operator[](const std::string& english) const
    {
        const auto it = entries_.find(english);
        return it == entries_.end() ? "(not in the catalogue: " + english + ")" : it->second;
    }

    // Whether a text shown is the catalogue's French (or a name kept as it is).
    bool IsFrench(const std::string& shown) const
    {
        const std::string text = Collapsed(shown);
        if (std::none_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            return true;  // no words: a number, a blank choice
        if (kept_.count(text))
            return true;
        if (english_.count(text))
            return false;
        for (const auto& [pattern, french] : patterns_)
            if (std::regex_match(text, pattern))
                return true;
        return false;
    }

private:
    std::map<std::string, std::string> entries_;
    std::set<std::string> kept_;
    std::set<std::string> english_;
    std::vector<std::pair<std::regex, std::string>> patterns_;
};

const FrenchCatalogue& Catalogue()
{
    static const FrenchCatalogue catalogue;
    return catalogue;
}

// ---- The windows ------------------------------------------------------------------------

// Every text a shown control carries, with the control; a label's control must show all of
// it, a tooltip's or a choice's item is not measured.
struct ShownText
{
    wxWindow* control;
    wxString text;
    bool measured;
};

void CollectTexts(wxWindow* window, std::vector<ShownText>& texts)
{
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown())
            continue;
        if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxButton*>(child) ||
            dynamic_cast<wxRadioButton*>(child) || dynamic_cast<wxCheckBox*>(child) ||
            dynamic_cast<wxStaticBox*>(child))
            texts.push_back({child, wxControl::RemoveMnemonics(child->GetLabel()), true});
        if (auto* choice = dynamic_cast<wxChoice*>(child))
            for (const wxString& item : choice->GetStrings())
                texts.push_back({child, item, false});
        if (!child->GetToolTipText().empty())
            texts.push_back({child, child->GetToolTipText(), false});
        CollectTexts(child, texts);
    }
}

void SaveWindowPicture(wxWindow* window, const wxString& file)
{
    window->Refresh();
    window->Update();
    Settle();
    // The screen's pixels: at 200% twice the window's logical size.
    const double scale = window->GetContentScaleFactor();
    const wxRect r = window->GetScreenRect();
    GrabScreen(wxRect(wxRound(r.x * scale), wxRound(r.y * scale), wxRound(r.width * scale), wxRound(r.height * scale)))
        .SaveFile(file, wxBITMAP_TYPE_PNG);
}

const int kAllPages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15};

class FrenchTest : public WizardRun
{
protected:
    void SetUp() override
    {
        WizardRun::SetUp();
        ASSERT_GT(Catalogue().size(), 100u);
    }

    // The language the next start speaks, as the welcome page's choice writes it.
    static void Choose(const wxString& code)
    {
        std::unique_ptr<wxConfigBase> store = CreateSettingsStore();
        store->Write(kLanguageKey, code);
        store->Flush();
    }

    // Telus's smartphone settings in Canada: the carrier whose French name differs.
    static CellConfig TelusRecord() { return PassingRecord("sp.telus.com", 1); }

    void StartWith(const CellConfig& record)
    {
        WriteFileBytes(workCopy_, Bytes(reinterpret_cast<const unsigned char*>(&record),
                                        reinterpret_cast<const unsigned char*>(&record) + sizeof record));
        MarkCardConfigured();
        ASSERT_TRUE(StartProgram());
        ASSERT_TRUE(YieldUntil([] { return FindMainFrame()->IsShownOnScreen(); }));
        Settle();
    }

    void ShowPage(int page)
    {
        Wizard().ShowPage(static_cast<std::uint16_t>(page));
        YieldUntil([] {
            CAppFrame* frame = FindMainFrame();
            return frame->GetClientSize() == WizardProbe(*frame->GetCellPage()).mainSizer()->GetMinSize();
        });
        Settle();
    }

    // Every text of the page shown is the catalogue's French, whole and inside the window.
    void ExpectPageFrenchAndWhole(int page)
    {
        CAppFrame* frame = FindMainFrame();
        const wxRect client(frame->ClientToScreen(wxPoint(0, 0)), frame->GetClientSize());
        std::vector<ShownText> texts;
        CollectTexts(frame, texts);
        ASSERT_GT(texts.size(), 3u) << "page " << page;
        // Each access key once on the page, in French too.
        std::map<wxUniChar, wxString> keys;
        for (const auto& [control, text, measured] : texts) {
            const wxString label = control->GetLabel();
            const size_t at = label.find('&');
            if (!measured || at == wxString::npos || at + 1 >= label.size() || label[at + 1] == '&')
                continue;
            const wxUniChar key = wxString(label[at + 1]).Lower()[0];
            EXPECT_TRUE(keys.emplace(key, label).second)
                << "page " << page << ": access key of \"" << label.utf8_string() << "\" also in \""
                << keys[key].utf8_string() << "\"";
        }
        for (const auto& [control, text, measured] : texts) {
            // The errors page shows each report line after its dash.
            const wxString shown = page == ErrorsPage && text.StartsWith("- ") ? text.Mid(2) : text;
            EXPECT_TRUE(Catalogue().IsFrench(shown.utf8_string()))
                << "page " << page << ": not the catalogue's French: \"" << text.utf8_string() << "\"";
            if (!measured)
                continue;
            const wxRect r = control->GetScreenRect();
            EXPECT_TRUE(client.Contains(r)) << "page " << page << ": \"" << text.utf8_string() << "\" at " << r.x << ","
                                            << r.y << " " << r.width << "x" << r.height << " outside the window";
            const wxSize best = control->GetBestSize();
            EXPECT_TRUE(r.width >= best.x && r.height >= best.y)
                << "page " << page << ": \"" << text.utf8_string() << "\" clipped: " << r.width << "x" << r.height
                << " of " << best.x << "x" << best.y;
        }
    }

    // OK on the save page; the notice is the catalogue's French.
    void SaveWithOk()
    {
        NextUntil(SavePage);
        wxTEST_DIALOG(Press(Probe().okButton()), ExpectFrenchNotice());
        ASSERT_TRUE(WaitForMainFrameClosed());
    }

    class ExpectFrenchNotice : public wxExpectModalBase<CSavedNotice, ExpectFrenchNotice>
    {
    public:
        ExpectFrenchNotice() = default;

    protected:
        int OnInvoked(CSavedNotice* box) const override
        {
            EXPECT_EQ(box->GetCaption().utf8_string(), Catalogue()["Information"]);
            const std::string saved =
                Catalogue()["Your new settings have been saved on the removable card.  To use these settings\n"
                            "you must insert this card into the camera and turn it on."];
            EXPECT_EQ(box->GetMessage().utf8_string().rfind(saved, 0), 0u) << box->GetMessage().utf8_string();
            EXPECT_TRUE(Catalogue().IsFrench(box->GetMessage().utf8_string().substr(saved.size())))
                << box->GetMessage().utf8_string();
            return CSavedNotice::Leave;
        }
    };
};

TEST_F(FrenchTest, EveryPageShowsTheCataloguesFrenchWholeAndInsideTheWindow)
{
    Choose("fr_CA");
    CellConfig record = TelusRecord();
    record.deliveryFlags = kDeliveryMmsBit;  // the MMS group shows too
    StartWith(record);
    wxString shots;  // LP2CEL_SCREENSHOTS=FOLDER keeps a picture of every page, for a look by eye
    wxGetEnv("LP2CEL_SCREENSHOTS", &shots);
    for (int page : kAllPages) {
        ShowPage(page);
        ExpectPageFrenchAndWhole(page);
        if (!shots.empty())
            SaveWindowPicture(FindMainFrame(), shots + wxString::Format("/page-%02d.png", page));
    }
    // The window's own title and the buttons' words, with their access keys.
    ShowPage(WelcomePage);
    EXPECT_EQ(FindMainFrame()->GetTitle().utf8_string().rfind(
                  Catalogue()["Lumenpost 2 Cellular SIM Configuration"] + " v", 0),
              0u);
    EXPECT_EQ(Probe().nextButton()->GetLabel().utf8_string(), Catalogue()["&Next"]);
    EXPECT_EQ(Probe().backButton()->GetLabel().utf8_string(), Catalogue()["&Back"]);
    EXPECT_EQ(Probe().cancelButton()->GetLabelText().utf8_string(), Catalogue()["Cancel"]);
    EXPECT_EQ(Probe().carrierRadios()[11]->GetLabelText().utf8_string(), Catalogue()["Telus (Smartphone option)"]);
}

TEST_F(FrenchTest, TheToolkitsStockWordsAreFrenchToo)
{
    Choose("fr_CA");
    StartWith(TelusRecord());
    // The toolkit's own catalogue (wx3.2-i18n's, or the executable's resources) answers for
    // its stock words: each is its translation there, and no longer the English.
    const std::pair<wxWindowID, const char*> stock[] = {
        {wxID_CANCEL, "&Cancel"}, {wxID_YES, "&Yes"}, {wxID_NO, "&No"}, {wxID_CLOSE, "&Close"}};
    for (const auto& [id, english] : stock) {
        const wxString* french = nullptr;
        for (const char* domain : {"wxstd-3.2", "wxstd"})
            if (!french)
                french = wxTranslations::Get()->GetTranslatedString(english, domain);
        ASSERT_NE(french, nullptr) << english;
        EXPECT_NE(*french, english);
        // Windows gives Cancel no access key (Escape is its key there).
        EXPECT_EQ(wxControl::RemoveMnemonics(wxGetStockLabel(id)), wxControl::RemoveMnemonics(*french)) << english;
    }
    // The message boxes' own buttons.
    wxMessageDialog box(FindMainFrame(), "?", "?", wxYES_NO);
    EXPECT_NE(box.GetYesLabel(), "Yes");
    EXPECT_NE(box.GetNoLabel(), "No");
}

// The pictures with words in them come in French drawings: the store badges and the app's
// screen, as the app page shows them, and not the English ones.
TEST_F(FrenchTest, TheStoreBadgesAndTheAppPictureAreFrenchDrawings)
{
    Choose("fr_CA");
    StartWith(TelusRecord());
    ShowPage(ConnectAppPage);
    auto pixels = [](const wxBitmapBundle& bundle) {
        const wxImage image = bundle.GetBitmap(bundle.GetDefaultSize()).ConvertToImage();
        return std::vector<unsigned char>(image.GetData(), image.GetData() + image.GetWidth() * image.GetHeight() * 3);
    };
    const std::pair<Picture, const char*> pictures[] = {
        {Picture::GooglePlay, "GOOGLEPLAY"}, {Picture::AppStore, "ITUNES"}, {Picture::ConnectApp, "BRANTELCONNECT"}};
    for (const auto& [picture, name] : pictures) {
        SCOPED_TRACE(name);
        const wxBitmapBundle shown = LoadPicture(picture);
        const wxBitmapBundle english = LoadPictureRenderings(name);
        const wxBitmapBundle french = LoadPictureRenderings((std::string(name) + "_FR").c_str());
        ASSERT_TRUE(french.IsOk());
        EXPECT_EQ(french.GetDefaultSize(), english.GetDefaultSize()) << "the French drawing has another size";
        EXPECT_EQ(pixels(shown), pixels(french));
        EXPECT_NE(pixels(shown), pixels(english));
    }
    // The badges on the page are those drawings.
    const wxImage badge = Probe().googlePlayButton()->GetBitmapLabel().ConvertToImage();
    const wxImage frenchBadge = LoadPictureRenderings("GOOGLEPLAY_FR").GetBitmap(badge.GetSize()).ConvertToImage();
    ASSERT_EQ(badge.GetSize(), frenchBadge.GetSize());
    EXPECT_TRUE(
        std::equal(badge.GetData(), badge.GetData() + badge.GetWidth() * badge.GetHeight() * 3, frenchBadge.GetData()));
}

TEST_F(FrenchTest, TheReportLinesAreFrenchAndFitTheirPage)
{
    Choose("fr_CA");
    CellConfig record = TelusRecord();
    record.smtpServer[0] = '\0';
    std::strcpy(record.recipientEmail2, "not-an-address");
    StartWith(record);
    NextUntil(RecipientsPage);
    Next();
    ASSERT_EQ(Page(), ErrorsPage);
    const std::string report = Probe().validationErrors().utf8_string();
    const std::string expected = "\r\n- " + Catalogue()["Missing the SMTP server address"] + "\r\n- " +
                                 std::regex_replace(Catalogue()["%s is not a valid email address"], std::regex("%s"),
                                                    Catalogue()["Email address #2"]);
    EXPECT_EQ(report, expected);
    ExpectPageFrenchAndWhole(ErrorsPage);
    // Every line of the report shown whole within the page, which fits the window.
    const std::vector<wxStaticText*>& lines = Probe().errorLineTexts();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0]->GetLabelText().utf8_string().find(Catalogue()["Missing the SMTP server address"]),
              std::string::npos);
    const wxRect page = Probe().pages()[ErrorsPage]->GetScreenRect();
    for (wxStaticText* text : lines) {
        if (!text->IsShown())
            continue;
        EXPECT_TRUE(page.Contains(text->GetScreenRect())) << text->GetLabelText().utf8_string();
        EXPECT_GE(text->GetSize().x, text->GetBestSize().x);
        EXPECT_GE(text->GetSize().y, text->GetBestSize().y);
    }
}

TEST_F(FrenchTest, ASaveWritesTheBytesOfAnEnglishRunAndRemembersTheEnglishLabels)
{
    Choose("fr_CA");
    StartWith(TelusRecord());
    ASSERT_EQ(Probe().carrierRadios()[11]->GetLabelText().utf8_string(), Catalogue()["Telus (Smartphone option)"]);
    SaveWithOk();
    const Bytes french = ReadFileBytes(CardFile());
    const Bytes frenchCopy = ReadFileBytes(workCopy_);
    ASSERT_EQ(french.size(), sizeof(CellConfig));
    std::unique_ptr<wxConfigBase> store = CreateSettingsStore();
    EXPECT_EQ(store->Read("country", wxString()), "Canada");
    EXPECT_EQ(store->Read("carrier", wxString()), "Telus (Smartphone option)");

    // The same answers in English.
    std::filesystem::remove(FsPath(CardFile()));
    store->DeleteEntry("country");
    store->DeleteEntry("carrier");
    store->Flush();
    Choose("en");
    StartWith(TelusRecord());
    ASSERT_EQ(Probe().carrierRadios()[11]->GetLabelText(), "Telus (Smartphone option)");
    NextUntil(SavePage);
    wxTEST_DIALOG(Press(Probe().okButton()), ExpectSavedNotice());
    ASSERT_TRUE(WaitForMainFrameClosed());
    EXPECT_EQ(ReadFileBytes(CardFile()), french);
    EXPECT_EQ(ReadFileBytes(workCopy_), frenchCopy);
    store = CreateSettingsStore();
    EXPECT_EQ(store->Read("carrier", wxString()), "Telus (Smartphone option)");
}

TEST_F(FrenchTest, TheLanguageChosenOnTheWelcomePageIsRememberedForTheNextStart)
{
    Choose("en");
    StartWith(TelusRecord());
    auto* choice = dynamic_cast<wxChoice*>(wxWindow::FindWindowByName(kLanguageChoiceName, FindMainFrame()));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetStringSelection(), "English");
    EXPECT_EQ(Probe().nextButton()->GetLabel(), "&Next");
    // The user picks French, as a click does.
    Pick(choice, choice->FindString(wxString::FromUTF8("Français")));
    EXPECT_EQ(CreateSettingsStore()->Read(kLanguageKey, wxString()), "fr_CA");
    // Choosing a language is no answer: leaving asks nothing.
    EXPECT_FALSE(Wizard().HasChangedAnswers());
    ASSERT_TRUE(CloseProgram());

    StartWith(TelusRecord());
    EXPECT_EQ(Probe().nextButton()->GetLabel().utf8_string(), Catalogue()["&Next"]);
    choice = dynamic_cast<wxChoice*>(wxWindow::FindWindowByName(kLanguageChoiceName, FindMainFrame()));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetStringSelection(), wxString::FromUTF8("Français"));
}

// Under a French system (tests/CMakeLists.txt runs these with LANG=fr_CA.UTF-8), French
// comes without a choice, and English chosen by hand wins over it.
TEST_F(FrenchTest, AFrenchSystemSpeaksFrenchUnlessEnglishWasChosen)
{
    if (!wxUILocale::GetLanguageCanonicalName(wxUILocale::GetSystemLanguage()).StartsWith("fr"))
        GTEST_SKIP() << "the system does not speak French here";
    StartWith(TelusRecord());
    EXPECT_EQ(Probe().nextButton()->GetLabel().utf8_string(), Catalogue()["&Next"]);
    EXPECT_NE(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), "Cancel");
    ASSERT_TRUE(CloseProgram());
    Choose("en");
    StartWith(TelusRecord());
    EXPECT_EQ(Probe().nextButton()->GetLabel(), "&Next");
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), "Cancel");
}
// The SMTP page's help from the sender's address: where the settings came from, the
// provider's rule and its link, in French, the link to the provider's French page.
TEST_F(FrenchTest, TheProvidersSettingsLineAndRuleAreFrench)
{
    Choose("fr_CA");
    CellConfig record = TelusRecord();
    std::memset(record.smtpServer, 0, sizeof record.smtpServer);
    record.smtpPort = 0;
    std::memset(record.senderEmail, 0, sizeof record.senderEmail);
    std::strcpy(record.senderEmail, "camera.ridge@gmail.com");
    StartWith(record);
    ShowPage(SmtpServerPage);
    WizardProbe probe(Wizard());
    CMailSettingsHelp* help = probe.mailSettingsHelp();
    ASSERT_NE(help, nullptr);
    // Leaving the sender field fills the settings in.
    probe.senderEmailText()->SetFocus();
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == probe.senderEmailText(); }));
    probe.smtpServerText()->SetFocus();
    ASSERT_TRUE(YieldUntil([&] { return help->NoteText()->IsShown(); }));
    ShowPage(SmtpServerPage);
    EXPECT_EQ(probe.smtpServerText()->GetValue(), "smtp.gmail.com");
    auto oneLine = [](wxString text) {
        text.Replace("\n", " ");
        return text.utf8_string();
    };
    auto filled = [](std::string text) { return text.replace(text.find("%s"), 2, "Gmail"); };
    EXPECT_EQ(oneLine(help->NoteText()->GetLabelText()), filled(Catalogue()["%s's settings, from the built-in list"]));
    EXPECT_EQ(oneLine(help->RuleText()->GetLabelText()),
              filled(Catalogue()["%s needs an app password instead of your usual password:"]));
    EXPECT_EQ(help->HelpLink()->GetLabel().utf8_string(), Catalogue()["how to make one"]);
    EXPECT_EQ(help->HelpLink()->GetURL(), "https://support.google.com/accounts/answer/185833?hl=fr");
    ExpectPageFrenchAndWhole(SmtpServerPage);
    wxString shots;
    if (wxGetEnv("LP2CEL_SCREENSHOTS", &shots) && !shots.empty())
        SaveWindowPicture(FindMainFrame(), shots + "/smtp-provider-fr.png");
}
}  // namespace
