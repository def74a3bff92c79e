// sin, exp and log from additions, multiplications and exact library steps
// (floor, ldexp, frexp) only, so that generated signals match bit for bit
// between the Linux and the Windows builds, whose math libraries differ in
// the last bit. Accurate to a few units in the last place; not for speed.
#pragma once

namespace hv::host {

double portableSin(double x);
double portableExp(double x);
double portableLog(double x);  // x > 0

}  // namespace hv::host
