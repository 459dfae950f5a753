#include "Archive.h"
#include "PureLoads.h"

// In the file the global point load comes before the global distributed load.
void CPureLoads::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_dPointLoad << m_dPointPos << m_dUniformLoad << m_dUniformFrom << m_dUniformTo
           << m_dGlobalPointLoad << m_dGlobalPointPos << m_dGlobalUniformLoad
           << m_dGlobalUniformFrom << m_dGlobalUniformTo;
    } else {
        ar >> m_dPointLoad >> m_dPointPos >> m_dUniformLoad >> m_dUniformFrom >> m_dUniformTo >>
            m_dGlobalPointLoad >> m_dGlobalPointPos >> m_dGlobalUniformLoad >>
            m_dGlobalUniformFrom >> m_dGlobalUniformTo;
    }
}
