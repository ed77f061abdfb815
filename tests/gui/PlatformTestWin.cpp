// The Windows-only parts of the running program: its resources and manifest, the quiet
// error mode the toolkit's start sets, the working copy beside the program or, under Program Files, in the roaming
// application-data folder, and the country and carrier remembered in the registry.
#include "CardTesting.h"
#include "PassingRecord.h"
#include "WizardProbe.h"

#include "catalogue/Catalogue.h"
#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "resources/Pictures.h"

#include <windows.h>

#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

const wchar_t* const kStoreKey = L"Software\\Brantel\\LP2_cell_sim_cfg";

std::wstring Environment(const wchar_t* name)
{
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? value : L"";
}

fs::path ThisExecutable()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(path);
}

std::optional<std::wstring> RegistryText(HKEY root, const wchar_t* key, const wchar_t* name)
{
    wchar_t value[256] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(root, key, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(value);
}

// While alive, HKEY_LOCAL_MACHINE of this process is an empty scratch key, so a test can
// give the machine-wide store values without touching the real one.
class ScratchMachineKey
{
public:
    ScratchMachineKey() : m_path(L"Software\\lp2cel-gui-tests\\machine-" + std::to_wstring(GetCurrentProcessId()))
    {
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        m_ok = key && RegOverridePredefKey(HKEY_LOCAL_MACHINE, key) == ERROR_SUCCESS;
        if (key)
            RegCloseKey(key);
    }
    ~ScratchMachineKey()
    {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
    }
    ScratchMachineKey(const ScratchMachineKey&) = delete;
    ScratchMachineKey& operator=(const ScratchMachineKey&) = delete;

    bool ok() const { return m_ok; }

private:
    std::wstring m_path;
    bool m_ok = false;
};

bool WriteRegistryText(HKEY root, const wchar_t* key, const wchar_t* name, const std::wstring& text)
{
    return RegSetKeyValueW(root, key, name, REG_SZ, text.c_str(),
                           static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

// Start-up, run the way the program runs, with one configured simulated card.
class WindowsProgram : public CardGuiTest
{
protected:
    void SetUp() override
    {
        CardGuiTest::SetUp();
        SimulateCards({MakeCard("SDCARD", {"BRANTEL/LUMEN2.CFG"})});
    }
    void TearDown() override
    {
        CloseProgram();
        CardGuiTest::TearDown();
    }

    static void CloseProgram()
    {
        if (CAppFrame* frame = FindMainFrame()) {
            frame->Close(true);
            WaitForMainFrameClosed();
        }
    }

    static WizardProbe Wizard() { return WizardProbe(*FindMainFrame()->GetCellPage()); }
};

// The test program carries the program's resource script, so this is what the program finds.
TEST(WindowsResources, PicturesIconAndManifest)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);  // as start-up does
    for (const Picture picture :
         {Picture::Logo, Picture::CameraPhoto, Picture::ConnectApp, Picture::GooglePlay, Picture::AppStore}) {
        // Each rendering is a resource of its own: 100%, 150% and 200%.
        const wxBitmapBundle bundle = LoadPicture(picture);
        ASSERT_TRUE(bundle.IsOk()) << static_cast<int>(picture);
        const wxSize base = bundle.GetDefaultSize();
        EXPECT_GT(base.x, 16);
        EXPECT_GT(base.y, 16);
        for (const double scale : {1.0, 1.5, 2.0}) {
            const wxBitmap bitmap = bundle.GetBitmap(base * scale);
            ASSERT_TRUE(bitmap.IsOk()) << static_cast<int>(picture) << " at " << scale;
            EXPECT_EQ(bitmap.GetSize(), base * scale);
        }
    }
    const wxIconBundle icons = LoadAppIcons();
    for (const int size : {16, 24, 32, 48, 64})
        EXPECT_TRUE(icons.GetIcon(size, wxIconBundle::FALLBACK_NONE).IsOk()) << size;
    // The manifest asks for the common controls 6: the process's activation context sends
    // comctl32.dll to that assembly. (Its DPI awareness wine grants without asking;
    // scripts/build-windows checks the manifest asks for it.)
    ACTCTX_SECTION_KEYED_DATA redirect{};
    redirect.cbSize = sizeof redirect;
    EXPECT_TRUE(
        FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &redirect));
}

// Windows' dark mode for apps (AppsUseLightTheme = 0) leaves this toolkit's windows in the
// system's light colours; the logo must stay the one drawn for a light background.
TEST(WindowsResources, TheLogoFollowsTheWindowColoursNotTheAppsDarkModeSetting)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wchar_t* const personalize = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    DWORD before = 0;
    DWORD size = sizeof before;
    const bool had = RegGetValueW(HKEY_CURRENT_USER, personalize, L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr,
                                  &before, &size) == ERROR_SUCCESS;
    const DWORD dark = 0;
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, personalize, L"AppsUseLightTheme", REG_DWORD, &dark, sizeof dark),
              ERROR_SUCCESS);
    const bool darkModeSeen = wxSystemSettings::GetAppearance().IsDark();
    const bool darkWindows = wxSystemSettings::GetAppearance().IsUsingDarkBackground();
    const wxImage logo = LoadPicture(Picture::Logo).GetBitmap(wxDefaultSize).ConvertToImage();
    const wxImage forLight = LoadPictureRenderings("BRANTEL_LOGO_SMALL").GetBitmap(wxDefaultSize).ConvertToImage();
    if (had)
        RegSetKeyValueW(HKEY_CURRENT_USER, personalize, L"AppsUseLightTheme", REG_DWORD, &before, sizeof before);
    else
        RegDeleteKeyValueW(HKEY_CURRENT_USER, personalize, L"AppsUseLightTheme");

    ASSERT_TRUE(darkModeSeen) << "the toolkit reads the dark-mode setting";
    ASSERT_FALSE(darkWindows) << "the windows' own colours stay light";
    ASSERT_EQ(logo.GetSize(), forLight.GetSize());
    const size_t pixels = size_t(logo.GetWidth()) * logo.GetHeight();
    EXPECT_EQ(std::memcmp(logo.GetData(), forLight.GetData(), pixels * 3), 0)
        << "the logo for a dark background was chosen";
}

TEST_F(WindowsProgram, TheToolkitsStartSetsTheQuietErrorMode)
{
    ASSERT_TRUE(StartProgram());
    const UINT quiet = SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX;
    EXPECT_EQ(GetErrorMode() & quiet, quiet);
}

// Runs wherever the test program is: beside the program, or (run by the next test from a
// copy under Program Files) in the roaming application-data folder, which the first save
// creates and the next start reads.
TEST_F(WindowsProgram, TheWorkingCopyFollowsTheProgramsFolder)
{
    const wxString exeFolder = wxString(ThisExecutable().parent_path().wstring()).Upper();
    const bool installed = exeFolder.Contains("PROGRAM FILES");
    const wxString roaming = wxString(Environment(L"APPDATA"));
    ASSERT_FALSE(roaming.empty());
    const wxString expected = installed ? roaming + "\\Brantel\\LP2CEL.CFG" : exeFolder + "\\LP2CEL.CFG";
    EXPECT_EQ(WorkingCopyPathForThisProgram(), expected);

    const fs::path file(expected.ToStdWstring());
    std::error_code ec;
    fs::remove(file, ec);
    if (installed)
        fs::remove(file.parent_path(), ec);

    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(GetCApp().GetWorkCfgPath(), expected);
    std::strcpy(g_cellConfig.smtpServer, "working.copy.example");
    ASSERT_TRUE(SaveConfigFile(GetCApp().GetWorkCfgPath().utf8_string(), g_cellConfig));
    EXPECT_EQ(fs::file_size(file, ec), 878u);
    CloseProgram();

    ResetToFactoryDefaults();
    ASSERT_TRUE(StartProgram());
    EXPECT_STREQ(g_cellConfig.smtpServer, "working.copy.example") << "read back at the next start";
    CloseProgram();
    fs::remove(file, ec);
    if (installed)
        fs::remove(file.parent_path(), ec);
}

TEST_F(WindowsProgram, UnderProgramFilesTheWorkingCopyGoesToTheRoamingFolder)
{
    const fs::path programFiles(Environment(L"ProgramFiles"));
    ASSERT_FALSE(programFiles.empty());
    const fs::path folder = programFiles / ("lp2cel test " + std::to_string(GetCurrentProcessId()));
    const fs::path copy = folder / ThisExecutable().filename();
    const fs::path report = folder / "report.json";
    std::error_code ec;
    fs::create_directories(folder, ec);
    ASSERT_TRUE(fs::copy_file(ThisExecutable(), copy, ec)) << ec.message();

    std::wstring command = L"\"" + copy.wstring() +
                           L"\" --gtest_filter=WindowsProgram.TheWorkingCopyFollowsTheProgramsFolder"
                           L" --gtest_output=json:\"" +
                           report.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(copy.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                               &process));
    const DWORD waited = WaitForSingleObject(process.hProcess, 90000);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    if (waited != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    EXPECT_EQ(waited, WAIT_OBJECT_0) << "the copy did not finish";
    EXPECT_EQ(exitCode, 0u);
    std::ifstream in(report);
    std::stringstream json;
    json << in.rdbuf();
    in.close();
    // The copy ran that one test, and it passed rather than being skipped.
    EXPECT_NE(json.str().find("\"tests\": 1,"), std::string::npos) << json.str();
    EXPECT_NE(json.str().find("\"failures\": 0,"), std::string::npos) << json.str();
    EXPECT_EQ(json.str().find("SKIPPED"), std::string::npos) << json.str();
    fs::remove_all(folder, ec);
}

// --- The registry store.

// The positions of the country and the carrier the tests choose.
int CountryPosition(const char* name)
{
    for (int i = 0; CountryList[i].name[0]; ++i)
        if (std::strcmp(CountryList[i].name, name) == 0)
            return i;
    return -1;
}

int CarrierPosition(const char* name)
{
    for (int i = 0; i < presetCount; ++i)
        if (std::strcmp(CarrierCatalogue[i].displayName, name) == 0)
            return i;
    return -1;
}

// Clicks a radio button as the user would: it gets checked and its handler runs.
void Click(wxRadioButton* radio)
{
    radio->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
    click.SetEventObject(radio);
    click.SetInt(1);
    radio->ProcessWindowEvent(click);
    Settle();
}

class WindowsSettingsStore : public WindowsProgram
{
protected:
    void SetUp() override
    {
        WindowsProgram::SetUp();
        const wxString workCopy = WorkingCopyPathForThisProgram();
        ValidAnswersWithOwnApn();
        ASSERT_TRUE(SaveConfigFile(workCopy.utf8_string(), g_cellConfig));
        m_workCopy = fs::path(workCopy.ToStdWstring());
    }
    void TearDown() override
    {
        WindowsProgram::TearDown();
        std::error_code ec;
        fs::remove(m_workCopy, ec);
    }

    // Answers that pass the wizard's checks, with an APN of the user's own that no carrier
    // row has: the next start can then only learn the carrier from the store.
    static void ValidAnswersWithOwnApn()
    {
        g_cellConfig = PassingRecord("own.apn.example", 1);  // plan 1: "Other", as new
        g_cellConfig.smtpSecurity = 1;
    }

    void ExpectChecked(int country, int carrier)
    {
        WizardProbe wizard = Wizard();
        for (int i = 0; i < kCountryCount; ++i)
            EXPECT_EQ(wizard.countryRadios()[i]->GetValue(), i == country) << "country " << i;
        for (int i = 0; i < kCarrierCount; ++i)
            EXPECT_EQ(wizard.carrierRadios()[i]->GetValue(), i == carrier) << "carrier " << i;
        EXPECT_TRUE(wizard.suggestedNoRadio()->GetValue());
    }

    fs::path m_workCopy;
};

TEST_F(WindowsSettingsStore, ASaveRemembersCountryAndCarrierInTheRegistryForTheNextStart)
{
    const int canada = CountryPosition("Canada");
    const int rogers = CarrierPosition("Rogers");
    ASSERT_GE(canada, 0);
    ASSERT_GE(rogers, 0);
    ASSERT_TRUE(StartProgram());

    WizardProbe wizard = Wizard();
    Click(wizard.countryRadios()[canada]);
    Click(wizard.carrierRadios()[rogers]);
    wizard.apnText()->ChangeValue("own.apn.example");
    wxTEST_DIALOG(Press(wizard.okButton()), ExpectSavedNotice());
    ASSERT_TRUE(WaitForMainFrameClosed());

    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, kStoreKey, L"country"), std::wstring(L"Canada"));
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, kStoreKey, L"carrier"), std::wstring(L"Rogers"));

    ResetToFactoryDefaults();
    ASSERT_TRUE(StartProgram());
    ExpectChecked(canada, rogers);
}

TEST_F(WindowsSettingsStore, TheMachineWideKeyAnswersWhenTheUsersHasNoValues)
{
    ScratchMachineKey machine;
    ASSERT_TRUE(machine.ok());
    ASSERT_TRUE(WriteRegistryText(HKEY_LOCAL_MACHINE, kStoreKey, L"country", L"Australia"));
    ASSERT_TRUE(WriteRegistryText(HKEY_LOCAL_MACHINE, kStoreKey, L"carrier", L"Telstra"));
    ASSERT_FALSE(RegistryText(HKEY_CURRENT_USER, kStoreKey, L"country"));
    const int australia = CountryPosition("Australia");
    const int telstra = CarrierPosition("Telstra");
    ASSERT_GE(australia, 0);
    ASSERT_GE(telstra, 0);

    ASSERT_TRUE(StartProgram());
    ExpectChecked(australia, telstra);
}
}  // namespace
