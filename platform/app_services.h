#pragma once
// What the model asks of the running application: folders, debug switches,
// the 3D-view option, the user's name, the active view's unit system,
// windows that show a document as a report or a workbook, and the program's
// save of a document.

#include <string>

class CDocumentBase;

class CAppServices {
public:
    virtual ~CAppServices() = default;
    // The home folder joined with a relative name ("DIVES", "TEMPLATE").
    virtual std::string GetHomePath(const std::string& relative) = 0;
    virtual bool GetIgnoreRGBM() = 0;
    virtual bool Get3DView() = 0;
    virtual void Set3DView(bool on) = 0;
    virtual std::string GetUserName() = 0;
    // 0 imperial, 1 metric; the document's own system when no view is active.
    virtual int GetActiveViewUnits(int fallback) = 0;
    // False when no window could be made.
    virtual bool OpenReportFrame(CDocumentBase& doc) = 0;
    virtual bool OpenWorkBookFrame(CDocumentBase& doc) = 0;
    // The program's save of a document: to its own path, or to the path the
    // person picks in a save prompt that starts in `initialFolder` when
    // `askName` is set or the document has no path yet. False when the person
    // cancelled or the save failed (a failure is reported by the save).
    virtual bool SaveDocument(CDocumentBase& doc, bool askName, const std::string& initialFolder) = 0;
};

// Settable stand-in for tests and for code running without the program.
class CFakeAppServices : public CAppServices {
public:
    std::string GetHomePath(const std::string& relative) override;
    bool GetIgnoreRGBM() override { return m_bIgnoreRGBM; }
    bool Get3DView() override { return m_b3DView; }
    void Set3DView(bool on) override { m_b3DView = on; }
    std::string GetUserName() override { return m_strUserName; }
    int GetActiveViewUnits(int fallback) override { return m_nActiveUnits < 0 ? fallback : m_nActiveUnits; }
    bool OpenReportFrame(CDocumentBase&) override { ++m_nReportFrames; return m_bFramesOpen; }
    bool OpenWorkBookFrame(CDocumentBase&) override { ++m_nWorkBookFrames; return m_bFramesOpen; }
    bool SaveDocument(CDocumentBase&, bool askName, const std::string& initialFolder) override
    {
        ++m_nSaves;
        m_bSaveAskedName = askName;
        m_strSaveFolder = initialFolder;
        return m_bSaveSucceeds;
    }

    std::string m_strHome = ".";
    bool m_bIgnoreRGBM = false;
    bool m_b3DView = true;
    std::string m_strUserName = "Diver";
    int m_nActiveUnits = -1;  // -1: no active view
    bool m_bFramesOpen = true;
    int m_nReportFrames = 0;
    int m_nWorkBookFrames = 0;
    bool m_bSaveSucceeds = true;
    int m_nSaves = 0;
    bool m_bSaveAskedName = false;
    std::string m_strSaveFolder;
};

CAppServices& GetAppServices();
void SetAppServices(CAppServices* services);  // null restores a CFakeAppServices
