// What each page shows: titles, texts, radio labels, fonts, tooltips, pictures and buttons,
// and how it is laid out: window fitted, nothing outside it, labels right-aligned, paragraphs
// wrapped to the page.
#include "WizardFixture.h"

#include "catalogue/Catalogue.h"
#include "wizard/LanguageChoice.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// A wrapped label with the line breaks that wrapping added turned back into spaces.
wxString Unwrapped(const wxString& label)
{
    // A line feed counts as added when no carriage return stands before it, because the texts' own
    // breaks are "\r\n" and wrapping puts a bare "\n" in place of a space. "a b\nc\r\nd" becomes
    // "a b c\r\nd". The length stays the same, and the test for i == 0 keeps label[i - 1] from
    // being read before the start.
    wxString out;
    for (size_t i = 0; i < label.size(); ++i) {
        const bool addedBreak = label[i] == '\n' && (i == 0 || label[i - 1] != '\r');
        out += addedBreak ? wxUniChar(' ') : label[i];
    }
    return out;
}

// Starts the wizard for each test on a valid record that asks for MMS. The tests then look at the
// controls directly, jumping to a page with ShowPage() where layout or refresh matters, so the
// route through the pages plays no part.
class WizardPagesTest : public WizardTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the record must be handed over before StartEditable()
        // loads it into the controls.
        WizardTest::SetUp();
        CellConfig record = ValidRecord();
        record.deliveryFlags = kDeliveryMmsBit;  // page 10 shows the MMS group
        UseWorkingCopy(record);
        StartEditable();
    }
};

TEST_F(WizardPagesTest, EveryPageHasItsTitleInTheTitleFont)
{
    // A page number and its title. Page 10 is missing because it has no panel and no title; its
    // group box carries the heading and is checked after the loop.
    struct Case
    {
        int page;
        const char* title;
    };
    const Case cases[] = {
        {0, "Welcome!"},
        {1, "Where did you get your SIM Card?"},
        {2, "Which country are you in?"},
        {3, "What carrier/plan are you using?"},
        {4, "Suggested Carrier Settings"},
        {5, "Carrier Settings"},
        {6, "Is your SIM locked with a PIN?"},
        {7, "How do you want the images delivered?"},
        {8, "What outgoing SMTP server will the camera use?"},
        {9, "Where will the images be sent?"},
        {11, "Errors need to be corrected"},
        {12, "Save to SD Card"},
        {15, "Brantel Connect Mobile App"},
    };
    for (const Case& c : cases) {
        wxStaticText* title = probe_->titles()[c.page];
        // Asserted, since the lines below dereference the title.
        ASSERT_NE(title, nullptr) << "page " << c.page;
        EXPECT_EQ(title->GetLabel(), c.title);
        EXPECT_EQ(title->GetFont().GetPointSize(), 18) << c.title;
        EXPECT_EQ(title->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL) << c.title;
        // The parent check ties the title to its page: a right text placed on the wrong panel
        // would pass the other comparisons.
        EXPECT_EQ(title->GetParent(), probe_->pages()[c.page]) << c.title;
    }
    EXPECT_EQ(probe_->pages()[OtherDeliveryPage], nullptr);
    EXPECT_EQ(probe_->mmsGroup()->GetLabel(), "MMS Settings");
    // "groupBox" is the name wxWidgets gives a static box by default, so this holds as long as no
    // other name is set.
    EXPECT_EQ(probe_->mmsGroup()->GetName(), "groupBox");
}

TEST_F(WizardPagesTest, ParagraphsKeepTheirExactTextsAndFonts)
{
    // A paragraph, its font size and its text as written, with its double spaces and its own
    // "\r\n" breaks, but without the breaks that depend on the page width.
    struct Case
    {
        wxStaticText* text;
        int pointSize;
        const char* label;
    };
    const Case cases[] = {
        {probe_->welcomeText(), 12,
         "\r\nThis wizard will help you configure the SIM card settings on your Brantel Lumenpost "
         "2 Cellular camera.  Make sure your camera looks like the one on the left and click "
         "next."},
        {probe_->connectAppText(), 12,
         "To setup your camera with your Brantel SIM, download the Brantel Connect App to your "
         "mobile device and follow the setup instructions."},
        {probe_->suggestedText(), 10,
         "The camera needs to be programmed with your carrier's APN settings.  Based on the "
         "carrier you selected, these settings may work for you.  You should still verify this "
         "information with your carrier.  It is usually found on their website, but certain "
         "accounts may require different settings."},
        {probe_->apnIntroText(), 10,
         "The camera needs to be programmed with your carrier's APN settings.  You should verify "
         "this information with your carrier.  It is usually found on their website, but certain "
         "accounts may require different settings."},
        {probe_->pinIntroText(), 10,
         "This is not common, but some SIMs come locked from the carrier.  This PIN should be "
         "printed on the larger plastic card the SIM was popped out of. Leave blank if not "
         "locked."},
        {probe_->smtpText(), 10, "Send your images direct to email.  Requires you to provide an SMTP email server."},
        {probe_->smtpIntroText(), 10,
         "You need to provide the SMTP server for sending emails.  Contact your email provider or "
         "IT department to see if you already have access to an SMTP server.\r\n\r\nMost free "
         "email providers (e.g. Gmail or Yahoo) have an SMTP server available but:\r\n\r\n- There "
         "may be limits such as number of emails per day.\r\n- Not recommended for critical "
         "camera setups.\r\n- Your account password may not work.\r\n- You may need to log in via "
         "web browser and generate an \"application specific\" password.\r\n- Paid providers such "
         "as Mailjet or Sendgrid have more reliability and support."},
        {probe_->errorsText(), 10, "Go back and fix these errors"},
        {probe_->saveText(), 12,
         "1) Press OK to save the configuration file to your SD card.\r\n\r\n2) Put the SD card "
         "in your camera.\r\n\r\n3) Turn your camera on.\r\n\r\n4) If the file was successfully "
         "loaded, during the boot process, you should see \"SAVED CELL CFG\" on the camera LCD "
         "screen for a few seconds."},
    };
    for (const Case& c : cases) {
        // GetLabelText() drops mnemonic markers and Unwrapped() undoes the wrapping, so the
        // comparison does not depend on where the lines happen to break with the fonts in use.
        EXPECT_EQ(Unwrapped(c.text->GetLabelText()), c.label);
        EXPECT_EQ(c.text->GetFont().GetPointSize(), c.pointSize) << c.label;
    }
}

TEST_F(WizardPagesTest, RadioLabelsFollowTheCatalogueAndTheirFirstSelection)
{
    // Asserted first, since the number of radios has to match the catalogue's list; at() would
    // otherwise throw for an index past its end.
    ASSERT_EQ(kCountryCount, 4);
    const std::vector<std::string> countries = entryNames(CountryList);
    for (int i = 0; i < kCountryCount; ++i)
        EXPECT_EQ(probe_->countryRadios()[i]->GetLabelText().utf8_string(), countries.at(i));
    for (int j = 0; j < kCarrierCount; ++j)
        EXPECT_EQ(probe_->carrierRadios()[j]->GetLabelText().utf8_string(), presetAt(j).displayName);
    // GetLabelText() removes single ampersands as mnemonic markers and turns a doubled one into
    // one. The name survives only if the label was set with its ampersand escaped; unescaped, it
    // would read "ATT (Smartphone option)".
    EXPECT_EQ(probe_->carrierRadios()[1]->GetLabelText(), "AT&T (Smartphone option)");

    // The group flag marks the first radio of a set, and those created after it without the flag
    // join it. If the second of a pair had the flag too, both could be selected at once.
    struct Case
    {
        wxRadioButton* radio;
        const char* label;
        bool group;
    };
    const Case cases[] = {
        {probe_->simFromCarrierRadio(), "From my cellular carrier", true},
        {probe_->simIncludedRadio(), "Included with the camera from Brantel", false},
        {probe_->suggestedYesRadio(), "Yes, those match the settings to my carrier account", true},
        {probe_->suggestedNoRadio(), "No, I need to make a change", false},
        {probe_->smtpRadio(), "Email with SMTP", true},
        {probe_->mmsRadio(), "MMS", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.radio->GetLabel(), c.label);
        EXPECT_EQ(c.radio->HasFlag(wxRB_GROUP), c.group) << c.label;
        EXPECT_EQ(c.radio->GetFont().GetPointSize(), 12) << c.label;
    }
    // The SIM source starts at the cellular carrier, which is the answer that leads on to the
    // country page.
    EXPECT_TRUE(probe_->simFromCarrierRadio()->GetValue());
}

TEST_F(WizardPagesTest, FieldLabelsChoicesAndTooltips)
{
    // A caption, its field and the tooltip expected on the field. The examples themselves are left
    // open, so their wording can change without touching this table.
    struct Case
    {
        wxStaticText* label;
        const char* text;
        wxWindow* field;
        const char* tooltip;  // nullptr: none; "e.g. *": any example
    };
    const Case cases[] = {
        {probe_->apnLabel(), "APN:", probe_->apnText(), nullptr},
        {probe_->apnUserLabel(), "User name:", probe_->apnUserText(), nullptr},
        {probe_->apnPasswordLabel(), "Password:", probe_->apnPasswordText(), nullptr},
        {probe_->pinLabel(), "PIN:", probe_->pinText(), "e.g. *"},
        {probe_->smtpServerLabel(), "Server address:", probe_->smtpServerText(), "e.g. *"},
        {probe_->smtpPortLabel(), "Port number:", probe_->smtpPortText(), "e.g. *"},
        {probe_->smtpSecurityLabel(), "Security type:", probe_->smtpSecurityChoice(), nullptr},
        {probe_->senderEmailLabel(), "Sender email address:", probe_->senderEmailText(), "e.g. *"},
        {probe_->smtpUserLabel(), "Account user name\r\n(if different than email):", probe_->smtpUserText(), "e.g. *"},
        {probe_->smtpPasswordLabel(), "Password:", probe_->smtpPasswordText(), nullptr},
        {probe_->recipientEmail1Label(), "Email address #1:", probe_->recipientEmail1Text(), "e.g. *"},
        {probe_->recipientEmail2Label(), "Email address #2:", probe_->recipientEmail2Text(), "e.g. *"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.label->GetLabelText(), c.text);
        EXPECT_EQ(c.label->GetFont().GetPointSize(), 12) << c.text;
        EXPECT_EQ(c.field->GetFont().GetPointSize(), 12) << c.text;
        // Empty when the field has no tooltip, so the nullptr rows can be checked without a null
        // test.
        const wxString tip = c.field->GetToolTipText();
        if (!c.tooltip)
            EXPECT_TRUE(tip.empty()) << c.text;
        else if (wxString(c.tooltip) == "e.g. *")
            EXPECT_TRUE(tip.StartsWith("e.g. ") && tip.size() > 5) << c.text << " " << tip;
        else
            EXPECT_EQ(tip, c.tooltip) << c.text;
    }
    // The two fields share one example, in line with the caption that asks for a user name only if
    // it differs from the e-mail address.
    EXPECT_EQ(probe_->smtpUserText()->GetToolTipText(), probe_->senderEmailText()->GetToolTipText());
    EXPECT_EQ(probe_->serverInfoLabel()->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(probe_->logonInfoLabel()->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(probe_->serverInfoLabel()->GetLabel(), "Server Information");
    EXPECT_EQ(probe_->logonInfoLabel()->GetLabel(), "Logon Information");

    // Copies the entries into a vector, so that count, order and texts are compared in one step.
    auto items = [](wxChoice* choice) {
        const wxArrayString strings = choice->GetStrings();
        return std::vector<wxString>(strings.begin(), strings.end());
    };
    // The order is part of the check, because the selection is handled by position: 0 is no
    // security, 1 SSL and 2 TLS, as the port example test below uses them.
    EXPECT_EQ(items(probe_->smtpSecurityChoice()),
              (std::vector<wxString>{"No Security (Typically port 25)", "SSL (Typically port 465)",
                                     "TLS (Typically port 587)"}));
    // The first entry is a single space standing for no choice. It makes each position equal to
    // its context number, so "3 - Verizon" is at position 3.
    EXPECT_EQ(items(probe_->mmsContextChoice()),
              (std::vector<wxString>{" ", "1 - Most Carriers", "2", "3 - Verizon", "4", "5", "6"}));

    // Captions in row order, so an index here is also the index into mmsLabels() and mmsFields().
    // A row added to the group needs its text at the same place in this table; a missing one would
    // leave a null pointer at the end.
    const char* const mmsLabels[kMmsRowCount] = {"APN:",
                                                 "User name:",
                                                 "Password:",
                                                 "Context number:",
                                                 "MMSC:",
                                                 "Proxy address:",
                                                 "Proxy port:",
                                                 "Recipient email #1:",
                                                 "Recipient email #2:",
                                                 "Recipient mobile #1:",
                                                 "Recipient mobile #2:"};
    for (int r = 0; r < kMmsRowCount; ++r) {
        EXPECT_EQ(probe_->mmsLabels()[r]->GetLabelText(), mmsLabels[r]);
        // The group keeps the toolkit's default font.
        EXPECT_EQ(probe_->mmsLabels()[r]->GetFont(), *wxNORMAL_FONT) << mmsLabels[r];
    }
    // The proxy port caption can be reached by its own accessor as well as by row; both have to
    // give the same control, which is row 6 counted from 0.
    EXPECT_EQ(probe_->mmsProxyPortLabel(), probe_->mmsLabels()[6]);
}

TEST_F(WizardPagesTest, PicturesAndButtons)
{
    // A loaded bitmap and its expected size in pixels, so a picture that is missing or swapped for
    // one of another size is noticed.
    struct Picture
    {
        wxBitmap bitmap;
        wxSize size;
    };
    const Picture pictures[] = {
        {probe_->logoPicture()->GetBitmap(), {84, 47}},
        {probe_->cameraPicture()->GetBitmap(), {150, 398}},
        {probe_->connectPicture()->GetBitmap(), {150, 314}},
        {probe_->googlePlayButton()->GetBitmapLabel(), {139, 41}},
        {probe_->appStoreButton()->GetBitmapLabel(), {139, 41}},
    };
    for (const Picture& p : pictures) {
        // Checked before the size is read, because an invalid bitmap has no size to ask for.
        ASSERT_TRUE(p.bitmap.IsOk());
        EXPECT_EQ(p.bitmap.GetSize(), p.size);
    }
    EXPECT_EQ(probe_->googlePlayButton()->GetId(), 6015);
    EXPECT_EQ(probe_->appStoreButton()->GetId(), 6016);

    // Each button with the id and caption it starts with. Cancel is listed as "Cancel" because the
    // wizard has not been moved to the app page, where the label changes.
    struct Button
    {
        wxButton* button;
        int id;
        const char* label;
    };
    const Button buttons[] = {
        {probe_->backButton(), wxID_BACKWARD, "Back"},
        {probe_->nextButton(), wxID_FORWARD, "Next"},
        {probe_->okButton(), wxID_OK, "OK"},
        {probe_->cancelButton(), wxID_CANCEL, "Cancel"},
    };
    for (const Button& b : buttons) {
        EXPECT_EQ(b.button->GetId(), b.id);
        EXPECT_EQ(b.button->GetLabelText(), b.label);
        // "button" is the default window name of a wxButton.
        EXPECT_EQ(b.button->GetName(), "button");
    }
}

// On every page: the window has the page's size, every shown control lies inside it, field
// labels end at one right edge before their fields, and paragraphs keep to the page width.
TEST_F(WizardPagesTest, EveryPageFitsTheWindowWithLabelsRightAligned)
{
    // The captions and fields of one page, paired by index: labels[i] stands before fields[i], so
    // the two lists must have the same length and order.
    struct Column
    {
        int page;
        std::vector<wxStaticText*> labels;
        std::vector<wxWindow*> fields;
    };
    const std::vector<Column> columns = {
        {5,
         {probe_->apnLabel(), probe_->apnUserLabel(), probe_->apnPasswordLabel()},
         {probe_->apnText(), probe_->apnUserText(), probe_->apnPasswordText()}},
        {8,
         {probe_->smtpServerLabel(), probe_->smtpPortLabel(), probe_->smtpSecurityLabel(), probe_->senderEmailLabel(),
          probe_->smtpUserLabel(), probe_->smtpPasswordLabel()},
         {probe_->smtpServerText(), probe_->smtpPortText(), probe_->smtpSecurityChoice(), probe_->senderEmailText(),
          probe_->smtpUserText(), probe_->smtpPasswordText()}},
        {9,
         {probe_->recipientEmail1Label(), probe_->recipientEmail2Label()},
         {probe_->recipientEmail1Text(), probe_->recipientEmail2Text()}},
        {10,
         {probe_->mmsLabels().begin(), probe_->mmsLabels().end()},
         {probe_->mmsFields().begin(), probe_->mmsFields().end()}},
    };
    const std::vector<wxStaticText*> paragraphs = {
        probe_->welcomeText(),   probe_->connectAppText(), probe_->suggestedText(),
        probe_->apnIntroText(),  probe_->pinIntroText(),   probe_->smtpText(),
        probe_->smtpIntroText(), probe_->errorsText(),     probe_->saveText()};

    // SetValue() changes the radio without sending a click event. The answer is set before the
    // pages are shown, so page 5 appears as it does after a declined suggestion and its paragraph
    // is measured too.
    probe_->suggestedNoRadio()->SetValue(true);  // page 5 shows its explanation
    // Pages are opened directly by number, including those that no single set of answers would
    // reach together. Numbers 13 and 14 are left out.
    for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15}) {
        SCOPED_TRACE("page " + std::to_string(page));
        wizard_->ShowPage(static_cast<std::uint16_t>(page));
        // Sizes may change after the page call returns, so the measurements wait until the window
        // has been fitted.
        WaitFitted();
        EXPECT_TRUE(YieldUntil([this] { return frame_->GetClientSize() == wizard_->GetSize(); }));

        // The wizard's visible area in its own coordinates, starting at 0,0. The control
        // rectangles are converted to the same system before they are compared.
        const wxRect client(wxPoint(0, 0), wizard_->GetClientSize());
        // Held in a std::function so that the lambda can call itself. A hidden child is skipped
        // together with all that lies below it, since its position has no meaning while it is not
        // laid out.
        std::function<void(wxWindow*)> inside = [&](wxWindow* w) {
            for (wxWindow* child : w->GetChildren()) {
                if (!child->IsShown())
                    continue;
                // A child's own position is relative to its direct parent. Going through screen
                // coordinates gives a position relative to the wizard at any depth of nesting.
                const wxRect r(wizard_->ScreenToClient(child->GetScreenPosition()), child->GetSize());
                EXPECT_TRUE(client.Contains(r)) << child->GetName() << " \"" << child->GetLabel() << "\" at " << r.x
                                                << "," << r.y << " " << r.width << "x" << r.height;
                inside(child);
            }
        };
        inside(wizard_);

        for (const Column& c : columns) {
            if (c.page != page)
                continue;
            // GetRight() is the last pixel inside the rectangle. A label at x 10 with width 90
            // ends at 99, so its field may start at 100 at the earliest. The first label sets the
            // edge for the whole column.
            const int right = c.labels.front()->GetRect().GetRight();
            for (size_t i = 0; i < c.labels.size(); ++i) {
                EXPECT_EQ(c.labels[i]->GetRect().GetRight(), right) << c.labels[i]->GetLabel();
                EXPECT_LT(right, c.fields[i]->GetRect().GetLeft()) << c.labels[i]->GetLabel();
                // Text fields fill the field column, at least 375 px with their borders and
                // the room of the mark beside them; choices keep their own width.
                if (auto* text = dynamic_cast<wxTextCtrl*>(c.fields[i])) {
                    // Without a mark the field's own width counts. With one, the width runs from
                    // the field's left edge to the right edge of the icon: a field at x 200 and an
                    // icon at 550, 16 wide, give 565 + 1 - 200 = 366. With a border of 5 on both
                    // sides that makes 376, which is enough.
                    int width = text->GetSize().x;
                    // Finds the answer this field belongs to by comparing the controls. Rows
                    // without a mark are passed over before the mark is used.
                    for (const AnswerRow& row : kAnswers)
                        if (probe_->mark(row.id) && probe_->field(row.id) == text)
                            width = probe_->mark(row.id)->Icon()->GetRect().GetRight() + 1 - text->GetRect().GetLeft();
                    EXPECT_GE(width + 2 * wxSizerFlags::GetDefaultBorder(), 375) << c.labels[i]->GetLabel();
                }
            }
        }
        // IsShownOnScreen() also takes the parents into account, so paragraphs on the hidden pages
        // are left out and not judged by a width they have not been laid out to.
        for (wxStaticText* p : paragraphs)
            if (p->IsShownOnScreen()) {
                EXPECT_LE(p->GetSize().x, 525) << p->GetLabel();
            }
    }
}
// The port's example follows the security type chosen: "e.g. 465" beside SSL, "e.g. 25"
// beside No Security, "e.g. 587" beside TLS, also while the port is marked.
TEST_F(WizardPagesTest, ThePortsExampleFollowsTheSecurityType)
{
    wizard_->ShowPage(SmtpServerPage);
    WaitFitted();
    wxChoice* security = probe_->smtpSecurityChoice();
    // Position 0 comes twice: the last round shows that the example also changes back, not just
    // away from its starting value.
    const std::pair<int, const char*> cases[] = {{0, "e.g. 25"}, {1, "e.g. 465"}, {2, "e.g. 587"}, {0, "e.g. 25"}};
    for (const auto& [position, tip] : cases) {
        // SetSelection() sends no event, so the choice event that a user's pick would cause is
        // built by hand, with the control as its source and the position as its value.
        security->SetSelection(position);
        wxCommandEvent pick(wxEVT_CHOICE, security->GetId());
        pick.SetEventObject(security);
        pick.SetInt(position);
        // Sent to the choice itself; as a command event it can travel on to the parent windows, so
        // a handler bound on either level is reached.
        security->ProcessWindowEvent(pick);
        Settle();
        EXPECT_EQ(probe_->smtpPortText()->GetToolTipText(), tip) << security->GetStringSelection();
    }
    // Marked, the field's tooltip says why first, then the example.
    probe_->mark(Answer::SmtpPort)->Set("The SMTP server port must be a whole number from 1 to 65535");
    // This time no choice event follows. The selection moves from No Security to TLS, and the
    // update event sent to the wizard must bring the tooltip in line with it.
    security->SetSelection(2);
    wxUpdateUIEvent refresh;
    wizard_->ProcessWindowEvent(refresh);
    Settle();
    // Only the end is compared, with the line break that separates the reason from the example, so
    // this check does not repeat the wording of the reason.
    EXPECT_TRUE(probe_->smtpPortText()->GetToolTipText().EndsWith("\ne.g. 587"))
        << probe_->smtpPortText()->GetToolTipText();
}

// The answers table is the one list of which answer is on which page: each page shows the
// controls of exactly the answers the table puts on it, beside their captions, and no
// control a user types into or chooses in is left over (but the save page's copy of the SIM
// PIN, shown from the second card of a sitting on); the radio answers are on their pages too.
TEST_F(WizardPagesTest, EveryPageShowsExactlyTheAnswersTheTablePutsOnIt)
{
    // Controls that repeat an answer, with the page where they are tolerated. The same control
    // found on another page would be reported as a field of no answer.
    const std::map<wxWindow*, int> copies = {{probe_->savePinText(), SavePage}};
    // The table turned round, from control to answer. Should two rows name the same control, the
    // later one replaces the earlier, and the earlier answer then shows up as missing from its
    // page.
    std::map<wxWindow*, Answer> answerOf;
    for (const AnswerRow& row : kAnswers)
        if (HasField(row)) {
            ASSERT_NE(probe_->answerControl(row.id), nullptr) << row.key;
            answerOf[probe_->answerControl(row.id)] = row.id;
        }
    for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15}) {
        SCOPED_TRACE("page " + std::to_string(page));
        // Page 10 has no entry in pages(), so the search starts at the panel holding the MMS
        // fields.
        wxWindow* window =
            page == OtherDeliveryPage ? static_cast<wxWindow*>(probe_->mmsFieldsPanel()) : probe_->pages()[page];
        ASSERT_NE(window, nullptr);
        std::set<Answer> shown;
        // Unlike the layout test, this walk does not skip hidden controls. The pages can thus be
        // searched without being shown, and a field that is hidden for the moment still counts.
        std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
            for (wxWindow* child : w->GetChildren()) {
                auto* text = dynamic_cast<wxTextCtrl*>(child);
                // Text controls that cannot be edited take no answer. The language choice is told
                // apart by its name, since it sets the wizard's language and is not part of the
                // record's answers.
                const bool takesAnswer = (text && text->IsEditable()) ||
                                         (dynamic_cast<wxChoice*>(child) && child->GetName() != kLanguageChoiceName);
                if (takesAnswer && copies.count(child) && copies.at(child) == page)
                    continue;
                if (takesAnswer) {
                    const auto found = answerOf.find(child);
                    // Reported without stopping, so one run names all stray fields of a page.
                    if (found == answerOf.end())
                        ADD_FAILURE() << "a field of no answer: " << child->GetName();
                    else
                        shown.insert(found->second);
                }
                // The search goes on below each control, because fields may sit in nested panels.
                walk(child);
            }
        };
        walk(window);
        std::set<Answer> placed;
        for (const AnswerRow& row : kAnswers)
            if (HasField(row) && row.page == page)
                placed.insert(row.id);
        // Comparing the sets works in both directions: an answer missing from its page fails, and
        // so does one that turns up on a page the table does not give it.
        EXPECT_EQ(shown, placed);
        // Sharing a parent keeps the caption in the same panel as its control, so the two are
        // shown and hidden together.
        for (Answer answer : placed)
            EXPECT_EQ(probe_->caption(answer)->GetParent(), probe_->answerControl(answer)->GetParent())
                << RowOf(answer).key << ": its caption is elsewhere";
    }
    // The walk above looks at text fields and choices alone, so the radio answers need their own
    // check against the page the table names.
    for (wxRadioButton* radio : probe_->carrierRadios())
        EXPECT_EQ(radio->GetParent(), probe_->pages()[RowOf(Answer::SimPlan).page]);
    for (wxRadioButton* radio : {probe_->smtpRadio(), probe_->mmsRadio()})
        EXPECT_EQ(radio->GetParent(), probe_->pages()[RowOf(Answer::Delivery).page]);
}
}  // namespace
