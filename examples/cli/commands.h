// The commands, one in each file. Each throws a Failure when it does not succeed.
#pragma once

#include "arguments.h"

namespace cli {

void Convert(Arguments& arguments);
void Demo(Arguments& arguments);
void Play(Arguments& arguments);
void Probe(Arguments& arguments);
void Slideshow(Arguments& arguments);

}  // namespace cli
