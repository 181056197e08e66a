#pragma once
// What the program's shell takes from the workbook windows: the view class
// of its workbook template. Nothing here fails.

class wxClassInfo;

wxClassInfo* GetWorkBookViewClass();
