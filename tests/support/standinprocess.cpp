#include "standinprocess.h"
