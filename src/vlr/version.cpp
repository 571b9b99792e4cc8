#include "vlr/version.h"
