#pragma once

#include "TForm1.h"
#include "vcl/FormDescription.h"

// The main form as data; Application->CreateForm builds it.
extern const TFormDescription<TForm1> Form1Description;
