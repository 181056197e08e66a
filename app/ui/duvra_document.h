#pragma once
// The window side of a dive document: the toolkit's document object owns one
// CDuvraDoc, maps opening, saving, the modified flag and the title onto it,
// and hands the document's commands to it. Its views observe the CDuvraDoc.

#include "platform/document.h"

#include <wx/docview.h>

#include <memory>

class CDuvraDoc;

class CDuvraDocument : public wxDocument, public IDocumentHolder {
    wxDECLARE_DYNAMIC_CLASS(CDuvraDocument);

public:
    CDuvraDocument();
    ~CDuvraDocument() override;

    CDuvraDoc& GetDoc() { return *m_doc; }
    const CDuvraDoc& GetDoc() const { return *m_doc; }
    CDocumentBase& GetHeldDocument() override;

    // The toolkit document that owns `doc`, if any.
    static CDuvraDocument* FindFor(const CDocumentBase& doc);

    bool OnNewDocument() override;
    bool OnOpenDocument(const wxString& path) override;
    // `path` may lack the extension; the document's path afterwards is the
    // file written.
    bool OnSaveDocument(const wxString& path) override;
    // Asks about unsaved changes through the program's user interface, so
    // that scripted runs can answer.
    bool OnSaveModified() override;
    bool IsModified() const override;
    void Modify(bool modified) override;
    bool DeleteContents() override;
    wxString GetUserReadableName() const override;
    void OnChangeFilename(bool notifyViews) override;

    // File > Save and Save As go through CDuvraDoc, which picks the folder.
    bool Save() override;
    bool SaveAs() override;

    // Every window of the plan takes the plan's title, numbered when there
    // are several, with "*" while changes are unsaved; the main frame's
    // title and Window menu follow. The toolkit titles only the first
    // window, unnumbered, so this runs after it wherever it does.
    void UpdateWindowTitles();
    // A window closed: the others are numbered again.
    void OnChangedViewList() override;

private:
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);

    std::unique_ptr<CDuvraDoc> m_doc;
};

// The dive document template: it opens every file it is given (a file that
// is not a dive profile is refused by the reader, with its message), and the
// two further templates open no file at all.
class CDiveDocTemplate : public wxDocTemplate {
public:
    CDiveDocTemplate(wxDocManager* manager, wxClassInfo* viewClass, bool opensFiles);
    bool FileMatchesTemplate(const wxString& path) override;

private:
    bool m_bOpensFiles;
};

class CDuvraDocManager : public wxDocManager {
public:
    CDuvraDocManager();
    // The recent-file list keeps four files on their fixed command ids.
    wxFileHistory* OnCreateFileHistory() override;
    // "Dive1", "Dive2", ... for plans not yet saved.
    wxString MakeNewDocumentName() override;
    // Failures were reported by the document itself.
    void OnOpenFileFailure() override {}
    // The main frame's title and Window menu name the window in front.
    void ActivateView(wxView* view, bool activate = true) override;

private:
    int m_nUntitled = 0;
};
