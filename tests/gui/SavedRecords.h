#pragma once
// Copies of the records the GUI tests save, so that scripts/run-tests can compare what the
// Linux and the Windows builds save for the same answers.

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

// With LP2CEL_SAVED_RECORDS naming a folder, copies the saved file at `path` there as
// <suite>.<test>.cfg; does nothing otherwise.
inline void KeepSavedRecord(const wxString& path)
{
    wxString folder;
    if (!wxGetEnv("LP2CEL_SAVED_RECORDS", &folder) || folder.empty())
        return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const wxString name = wxString::Format("%s.%s.cfg", test->test_suite_name(), test->name());
    EXPECT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    EXPECT_TRUE(wxCopyFile(path, wxFileName(folder, name).GetFullPath())) << path;
}
