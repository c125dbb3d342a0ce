#pragma once

#include "TForm1.h"
#include "vcl/Forms.h"

// The main form as data; Application->CreateForm builds it.
extern const TFormDescription<TForm1> Form1Description;
