#pragma once

// <windows.h> for the backend. It defines RGB and Get?Value as macros, which
// would rewrite the layer's functions of those names: they go, and the
// layer's headers are included after this one.
#include <windows.h>

#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue
