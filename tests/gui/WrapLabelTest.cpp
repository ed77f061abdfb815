// WrapLabel breaks a text where the toolkit's own wxStaticText::Wrap does, in the fonts and
// at the widths the pages use, only faster: the program's long texts in English and French,
// paragraphs, a word longer than the line, an ampersand shown as itself.
#include "GuiTestSupport.h"

#include "wizard/WrapLabel.h"

#include <wx/frame.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
const char* const kTexts[] = {
    "Welcome to the Lumenpost 2 Cellular setup wizard. It will ask you a few questions about your "
    "SIM card, your carrier and how your camera should send its pictures, and then save the "
    "answers on the camera's SD card.",
    "Votre caméra envoie ses images par courriel\u00a0: elle a besoin du serveur d\u2019envoi (SMTP) "
    "de votre fournisseur, de son port et de sa sécurité, puis de l\u2019adresse et du mot de passe "
    "du compte qui les envoie.\n\nDeuxième paragraphe, plus court.",
    "One paragraph.\nAnother one that is long enough to need breaking into several lines when the "
    "page is narrow.\n\n",
    // The toolkit leaves a line whose first word is wider than the width as it is.
    "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa then words "
    "after the long one, and AT&&T as the carrier.",
    "",
};

TEST(WrapLabelTest, BreaksWhereTheToolkitsWrapDoes)
{
    auto frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "wrap");
    for (const int points : {10, 12, 18}) {
        for (const char* text : kTexts) {
            for (const int width : {120, 250, 525, 800}) {
                SCOPED_TRACE(testing::Message() << points << " pt, " << width << " px: " << text);
                wxFont font = frame->GetFont();
                font.SetPointSize(points);
                auto* ours = new wxStaticText(frame.get(), wxID_ANY, wxString::FromUTF8(text));
                auto* toolkits = new wxStaticText(frame.get(), wxID_ANY, wxString::FromUTF8(text));
                ours->SetFont(font);
                toolkits->SetFont(font);
                WrapLabel(ours, width);
                toolkits->Wrap(width);
                EXPECT_EQ(ours->GetLabel(), toolkits->GetLabel());
                if (text == kTexts[0]) {
                    EXPECT_GE(ours->GetLabel().Freq('\n'), width < 800 ? 2 : 1) << "broken at all";
                }
                ours->Destroy();
                toolkits->Destroy();
            }
        }
    }
}
}  // namespace
