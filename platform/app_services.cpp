#include "platform/app_services.h"

std::string CFakeAppServices::GetHomePath(const std::string& relative)
{
    if (relative.empty())
        return m_strHome;
    // A home that ends in '/' gets no second slash.
    if (!m_strHome.empty() && m_strHome.back() == '/')
        return m_strHome + relative;
    return m_strHome + "/" + relative;
}

namespace {
CAppServices* g_services = nullptr;
}

CAppServices& GetAppServices()
{
    static CFakeAppServices standIn;
    return g_services ? *g_services : standIn;
}

void SetAppServices(CAppServices* services)
{
    g_services = services;
}
