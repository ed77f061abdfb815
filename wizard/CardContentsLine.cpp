/*
 * Keeps one text line and one button in step with the card's settings file. Each update reads the
 * file afresh, compares it with the answers as they stand, and from the result sets the text and
 * whether the button shows. Updates come from the page being shown, from news of the session and
 * from a press of the button, which then opens the side-by-side dialog. Until the controls are
 * built, an update does nothing.
 */
#include "wizard/CardContentsLine.h"

#include "config/RecordFile.h"
#include "wizard/CardSummaryDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CCardContentsLine::CCardContentsLine(CardSession& session, std::function<const CellConfig&()> answers,
                                     std::function<CarrierLabels()> labels)
    : m_session(session),
      m_answers(std::move(answers)),
      m_labels(std::move(labels))
{
}

CCardContentsLine::~CCardContentsLine()
{
    // The page holds a pointer to this object while the handler is bound. Without a call to Build
    // there is no page and nothing to undo.
    if (m_page)
        m_page->Unbind(wxEVT_SHOW, &CCardContentsLine::OnPageShown, this);
}

void CCardContentsLine::OnPageShown(wxShowEvent& event)
{
    // Lets the page's other handlers, and wxWidgets' own, see the event too.
    event.Skip();
    if (event.IsShown())
        Update();
}

void CCardContentsLine::Build(wxWindow* page, wxSizer* sizer, const wxFont& font, int wrapWidth)
{
    m_wrapWidth = wrapWidth;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_line = new wxStaticText(page, wxID_ANY, wxString());
    m_line->SetFont(font);
    row->Add(m_line, wxSizerFlags(1).CentreVertical());
    m_showButton = new wxButton(page, wxID_ANY, _("Show the card's settings..."));
    m_showButton->Bind(wxEVT_BUTTON, &CCardContentsLine::OnShow, this);
    sizer->Add(row, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    sizer->Add(m_showButton, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    // Whenever the page shows, the card may hold something else by now, or the answers differ.
    m_page = page;
    page->Bind(wxEVT_SHOW, &CCardContentsLine::OnPageShown, this);
    m_sessionChanged = m_session.Subscribe([this] { Update(); });
    Update();
}

void CCardContentsLine::Update()
{
    if (!m_line)
        return;
    const std::string& path = m_session.CfgPath();
    // Stays as default-built when there is no path or the run is read-only; the comparison then
    // works from that.
    RecordRead card;
    if (!path.empty() && !m_session.IsReadOnly())
        card = ReadRecordFile(path, Links::Refuse);
    m_contents = CompareWithCard(card, m_answers());
    // Kept from the same read as the comparison, so the dialog shows the very record that was
    // found to differ.
    m_cardRecord = card.record;

    const wxString text = wxString::FromUTF8(CardContentsLine(m_contents));
    if (m_line->GetLabel() != text) {
        // A new label has none of the line breaks an earlier Wrap put in, so wrapping has to
        // follow it.
        m_line->SetLabel(text);
        m_line->Wrap(m_wrapWidth);
    }
    m_line->Show(!text.empty());
    m_showButton->Show(m_contents.kind == CardContents::Differs);
}

void CCardContentsLine::OnShow(wxCommandEvent&)
{
    Update();  // what the card holds now, not when the page was shown
    // The fresh read may find that the card no longer differs; the line and button already say so,
    // and no dialog opens.
    if (m_contents.kind != CardContents::Differs)
        return;
    const std::optional<CardOnHost>& card = m_session.Card();
    const CellConfig& answers = m_answers();
    const CarrierLabels shown = m_labels ? m_labels() : LabelsShownFor(answers);
    CCardSummaryDialog summary(
        wxGetTopLevelParent(m_showButton), card ? wxString::FromUTF8(card->entry) : wxString(),
        SummaryRows(m_cardRecord, CardLabelsBeside(m_cardRecord, answers, shown), answers, shown));
    summary.ShowModal();
    m_showButton->SetFocus();
}
