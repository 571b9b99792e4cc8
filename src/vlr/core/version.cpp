#include "vlr/core/version.h"
