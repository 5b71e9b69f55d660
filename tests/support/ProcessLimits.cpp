/*
 * Each class changes a limit in its constructor and puts the saved value back in its destructor,
 * so the effect lasts for the object's scope. Capabilities go through raw capget and capset calls
 * on the calling thread, file size through setrlimit and the SIGXFSZ disposition.
 */
#include "ProcessLimits.h"

#include <linux/capability.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr uint32_t kFileOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool Capabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

WithoutFileOverride::WithoutFileOverride() {
    __user_cap_data_struct data[2] = {};
    if (!Capabilities(data)) return;
    m_nEffective = data[0].effective;
    data[0].effective &= ~kFileOverrides;
    m_bChanged = SetCapabilities(data);
}

WithoutFileOverride::~WithoutFileOverride() {
    __user_cap_data_struct data[2] = {};
    // The current sets are read again so that only the first effective word is replaced; without a
    // successful change there is nothing to restore.
    if (!m_bChanged || !Capabilities(data)) return;
    data[0].effective = m_nEffective;
    SetCapabilities(data);
}

FileSizeLimit::FileSizeLimit(uint64_t nBytes) {
    getrlimit(RLIMIT_FSIZE, &m_previous);
    m_previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_previous;
    // Only the soft limit moves, so restoring it later needs no privilege.
    limit.rlim_cur = nBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    // The limit goes back first, while SIGXFSZ is still ignored.
    setrlimit(RLIMIT_FSIZE, &m_previous);
    signal(SIGXFSZ, m_previousHandler);
}
