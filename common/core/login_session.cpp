#include "login_session.h"

namespace examora {

LoginSession& loginSession()
{
    static LoginSession session;
    return session;
}

} // namespace examora
