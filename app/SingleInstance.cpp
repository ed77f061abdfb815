#include "app/SingleInstance.h"

#include <wx/ipc.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

namespace
{
const char* const kTopic = "come-forward";

// The first copy's end of a later start's request.
class ForwardConnection : public wxConnection
{
public:
    explicit ForwardConnection(CSingleInstance::BringForward bringForward) : bringForward_(std::move(bringForward)) {}

    bool OnExec(const wxString&, const wxString& startToken) override
    {
        // After the reply: the request is answered whatever the window does.
        wxTheApp->CallAfter([bringForward = bringForward_, startToken] { bringForward(startToken); });
        return true;
    }

private:
    CSingleInstance::BringForward bringForward_;
};

class ForwardServer : public wxServer
{
public:
    explicit ForwardServer(CSingleInstance::BringForward bringForward) : bringForward_(std::move(bringForward)) {}

    wxConnectionBase* OnAcceptConnection(const wxString& topic) override
    {
        return topic == kTopic ? new ForwardConnection(bringForward_) : nullptr;
    }

private:
    CSingleInstance::BringForward bringForward_;
};

// Asks the running copy to come forward; it may be starting itself, so try for a moment.
bool AskRunningCopy()
{
    wxClient client;
    for (int attempt = 0; attempt < 20; ++attempt) {
        wxLogNull quiet;  // a copy that is not listening yet is no error to report
        if (std::unique_ptr<wxConnectionBase> connection{
                client.MakeConnection("localhost", InstanceServiceName(), kTopic)}) {
            const bool asked = connection->Execute(StartToken());
            connection->Disconnect();
            return asked;
        }
        wxMilliSleep(100);
    }
    return false;
}
}  // namespace

CSingleInstance::~CSingleInstance() = default;

std::unique_ptr<CSingleInstance> CSingleInstance::Claim(const BringForward& bringForward, bool& reached)
{
    reached = false;
    std::unique_ptr<CSingleInstance> claim(new CSingleInstance);
    claim->m_checker = std::make_unique<wxSingleInstanceChecker>();
    if (!claim->m_checker->Create(InstanceLockName(), InstanceLockFolder()) || claim->m_checker->IsAnotherRunning()) {
        reached = AskRunningCopy();
        return nullptr;
    }
    // Without a listener later starts still stop; they only cannot bring this copy forward.
    auto server = std::make_unique<ForwardServer>(bringForward);
    if (server->Create(InstanceServiceName()))
        claim->m_server = std::move(server);
    return claim;
}
