#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form1Description.h"
#include "TForm1.h"
#include "vcl/Forms.h"

// A fresh Form1 for each test, built from the program's own description;
// errors that leave a handler are collected instead of shown.
class Form1Fixture : public testing::Test {
  protected:
    void SetUp() override {
        Application->OnException = [this](TObject* /*Sender*/, const Exception& E) {
            Errors.push_back(E.Message);
            ConvertErrors += dynamic_cast<const EConvertError*>(&E) != nullptr ? 1 : 0;
        };
        Application->CreateForm(Form1Description, Form1);
        ASSERT_NE(Form1, nullptr);
    }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
        Application->OnException = nullptr;
    }

    std::vector<std::string> Errors;
    int ConvertErrors = 0;
};
