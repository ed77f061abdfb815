#pragma once
// Why a file operation failed, in plain words of our own that are translated: the common causes
// a user can do something about. The system's own text (often English whatever the user's
// language) is kept for the rest.

#include <string>

enum class SystemCause
{
    Other,  // none of ours: the system's text
    NoSpace,
    PermissionDenied,
    ReadOnly,
    NotFound,
    NotAFolder,
    IsAFolder,
    AlreadyThere,
    DeviceFailed,
    DeviceNotReady,
    DeviceGone,
    FileTooLarge,
    TooManyLinks,
    TooManyLinksToIt,
    NameTooLong,
    FolderNotEmpty,
    Busy,
    InUse
};

// The sentence for a cause, untranslated (a text for Tr()), without a final full stop; null for
// SystemCause::Other.
const char* CauseSentence(SystemCause cause);

// The cause of a C library error number.
SystemCause CauseOfErrno(int error);

// Why, for a C library error number: our sentence in the user's language, else strerror's text.
std::string ErrnoReason(int error);
