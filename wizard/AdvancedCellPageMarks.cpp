// Mistakes shown where they are made: each refused field marked on the field as well as its
// caption, the mark taken away as soon as the value passes, the reason shown on leaving a
// field whose value can never work, and the errors page's lines, each leading to its field.
#include "wizard/AdvancedCellPage.h"

#include "answers/ValidationRules.h"
#include "wizard/AccessibleNames.h"
#include "wizard/FieldHint.h"
#include "wizard/FieldMark.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
constexpr int kErrorsWrapWidth = 525;  // at 96 DPI, as the page's other texts
constexpr int kGoToGap = 10;

// A caption as the name of its field in a sentence: one line, without the colon.
wxString FieldNameFromCaption(const wxStaticText* caption)
{
    wxString text = caption->GetLabelText();
    text.Replace("\r\n", " ");
    text.Replace("\n", " ");
    text.Trim();
    if (text.EndsWith(":"))
        text.RemoveLast();
    return text;
}
}  // namespace

// Only the checked text fields get a mark; they are re-checked as the user types and when
// the user leaves them.
void CAdvancedCellPage::AddFieldMark(Answer answer, wxFlexGridSizer* grid)
{
    const AnswerRow& row = RowOf(answer);
    if (row.check == Check::None)
        return;
    wxTextCtrl* field = TextFieldOf(answer);
    m_marks[AnswerIndex(answer)] = std::make_unique<CFieldMark>(field, CaptionOf(answer), grid);
    field->Bind(wxEVT_TEXT, &CAdvancedCellPage::OnCheckedFieldText, this);
    field->Bind(wxEVT_KILL_FOCUS, [this, answer](wxFocusEvent& event) { OnCheckedFieldLeft(event, answer); });
}

AnswersToCheck CAdvancedCellPage::AnswersShown() const
{
    AnswersToCheck answers;
    answers.smtpDelivery = m_smtpRadio->GetValue();
    for (const AnswerRow& row : kAnswers)
        if (row.check != Check::None)
            answers[row.id] = TextFieldOf(row.id)->GetValue().utf8_string();
    return answers;
}

// The fields whose checks ran are marked or cleared; the others keep their marks.
void CAdvancedCellPage::ShowMarks(const CheckOutcome& outcome, const AnswersToCheck& answers)
{
    for (const AnswerRow& row : kAnswers) {
        CFieldMark* mark = m_marks[AnswerIndex(row.id)].get();
        if (!mark || !outcome.checked.test(AnswerIndex(row.id)))
            continue;
        mark->Set(wxString::FromUTF8(MarkReason(outcome, answers, row.id)));
    }
}

// A marked field is checked again at every change, of any field (one answer can make up for
// another): a mark goes as soon as its check passes, and one that stays says what is wrong now.
// No new mark comes up while the user types.
void CAdvancedCellPage::OnCheckedFieldText(wxCommandEvent& event)
{
    event.Skip();
    if (!m_hasAllPages)
        return;  // the loaded settings being shown
    bool anyMarked = false;
    for (const auto& mark : m_marks)
        anyMarked |= mark && mark->IsSet();
    if (!anyMarked)
        return;
    const AnswersToCheck answers = AnswersShown();
    const CheckOutcome outcome = CheckAnswers(answers);
    for (const AnswerRow& row : kAnswers) {
        CFieldMark* mark = m_marks[AnswerIndex(row.id)].get();
        if (mark && mark->IsSet() && outcome.checked.test(AnswerIndex(row.id)))
            mark->Set(wxString::FromUTF8(MarkReason(outcome, answers, row.id)));
    }
}

// Checked once the focus has gone where it is going: by then a press of Back or Next has
// changed the page, and the note does not come up over a page the field is not on.
void CAdvancedCellPage::OnCheckedFieldLeft(wxFocusEvent& event, Answer answer)
{
    event.Skip();
    if (IsEditableRun() && m_hasAllPages)
        CallAfter([this, answer] { ShowReasonOnLeaving(answer); });
}

// The user is told at once, without being stopped: the field is marked and the reason shown
// beside it for a moment; the checks before saving stay as they are.
void CAdvancedCellPage::ShowReasonOnLeaving(Answer answer)
{
    const wxString reason = wxString::FromUTF8(ReasonOnLeaving(AnswersShown(), answer));
    if (reason.empty())
        return;
    m_marks[AnswerIndex(answer)]->Set(reason);
    wxTextCtrl* field = TextFieldOf(answer);
    if (field->IsShownOnScreen())
        ShowFieldHint(field, reason);
}

// ---- The errors page --------------------------------------------------------------------

// The header stays in the page's text; below it, one row per line of the report: the line,
// and a "Go to" button that leads to its field.
void CAdvancedCellPage::BuildErrorLines(wxPanel* page, wxFlexGridSizer* grid)
{
    m_errorsPage = page;
    m_errorLinesSizer = new wxFlexGridSizer(2, FromDIP(5), FromDIP(kGoToGap));
    m_errorLinesSizer->AddGrowableCol(0);
    grid->Add(m_errorLinesSizer, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
}

void CAdvancedCellPage::ShowErrorLines(const CheckOutcome& outcome)
{
    m_errorsText->SetLabel(wxString::FromUTF8(ErrorsPageHeader()));
    m_errorsText->Wrap(FromDIP(kErrorsWrapWidth));

    m_errorLinesSizer->Clear(true);
    m_errorLineTexts.clear();
    m_goToButtons.clear();
    const bool smtp = m_smtpRadio->GetValue();
    const wxString goTo = _("Go to");
    int buttonWidth = 0;
    // Each line and then its button, in the order a screen reader goes through the page.
    for (const ReportLine& line : outcome.lines) {
        // The line as the report has it, on its own: "- " and the text.
        wxStaticText* label = CreateText(m_errorsPage, wxString::FromUTF8(line.text.substr(2)), m_smallFont);
        label->SetWindowStyleFlag(label->GetWindowStyleFlag() & ~wxST_NO_AUTORESIZE);
        m_errorLinesSizer->Add(label, wxSizerFlags().CentreVertical());
        m_errorLineTexts.push_back(label);

        // A field the route never shows has no page to go to.
        if (!ShownOnRoute(RowOf(line.field), smtp)) {
            m_errorLinesSizer->AddSpacer(0);
            m_goToButtons.push_back(nullptr);
            continue;
        }
        auto* button = new wxButton(m_errorsPage, wxID_ANY, goTo, wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "button");
        button->SetFont(m_smallFont);
        const Answer target = line.field;
        button->Bind(wxEVT_BUTTON, [this, target](wxCommandEvent&) { GoToField(target); });
        const wxString where = wxString::Format(_("Go to %s"), FieldNameFromCaption(CaptionOf(target)));
        SetAccessibleName(button, where);
        SetAccessibleDescription(button, wxString::FromUTF8(LineText(line.text)));
        button->SetToolTip(where);
        buttonWidth = std::max(buttonWidth, button->GetBestSize().x);
        m_errorLinesSizer->Add(button, wxSizerFlags().CentreVertical());
        m_goToButtons.push_back(button);
    }
    // The lines wrap in what the buttons leave of the page's width.
    for (wxStaticText* label : m_errorLineTexts) {
        label->Wrap(FromDIP(kErrorsWrapWidth) - buttonWidth - FromDIP(kGoToGap));
        label->InvalidateBestSize();
    }
    // GTK keeps a page in the page area's Tab order only if it had a control to take the
    // focus when the order was last made up, which the errors page had not before its first
    // lines: have it made up again, in the same order.
    if (wxWindow* before = m_errorsPage->GetPrevSibling())
        m_errorsPage->MoveAfterInTabOrder(before);
    m_errorsPage->Layout();
}

bool CAdvancedCellPage::FocusFirstErrorLine()
{
    for (wxButton* button : m_goToButtons)
        if (button && button->IsShown()) {
            button->SetFocus();
            return true;
        }
    return false;
}

// The field's page shown, with the keyboard in the field.
void CAdvancedCellPage::GoToField(Answer answer)
{
    ShowPage(RowOf(answer).page);
    wxWindow* field = FieldOf(answer);
    if (field->IsShown() && field->IsEnabled())
        field->SetFocusFromKbd();
}
